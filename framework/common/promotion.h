// What the more-games page and the house ads share: their servers, their pictures, and the gate that hides them.
#pragma once

#include <memory>
#include <string>

#include "engine/prelude.h"
#include "platform/http.h"

namespace Kestrova::Common {

/// Settings/Promotion.yaml.
struct PromotionSettings {
  static void Describe(Schema<PromotionSettings>& schema);
  /// The running app's, read on first use.
  static PromotionSettings& Get();

  /// Points all three addresses at one host, which may carry a port.
  void UseServer(const std::string& host);

  std::string AndroidMadsAddress;  ///< The host of the more-games feed.
  std::string houseadslink;        ///< Scheme and host, for the interstitials.
  std::string houseadslinkbanner;  ///< The same for the banners.
  std::string GBundleId;           ///< This app, as the house-ad server knows it.
};

/// A picture on its way from the web.
class PictureDownload {
 public:
  explicit PictureDownload(const std::string& url);

  bool IsDone() const { return reply->isDone; }
  /// Null when the request failed, or brought something other than a picture of a sensible size.
  std::unique_ptr<engine::Sprite> Decode() const;

 private:
  std::shared_ptr<const platform::HttpReply> reply;
};

enum class Promotion { MoreGames, HouseBanner };
ENUM_NAMES(Promotion, MoreGames, HouseBanner)

/// Shows `content` only when there is a server for it, so that a scene can show the gate's own object regardless.
class PromotionGate : public Component {
 public:
  static void Describe(Schema<PromotionGate>& schema);

 private:
  void OnCreated() override;

  Promotion needs = Promotion::MoreGames;
  ObjectRef content;
};

/// The settings and the gate.
void RegisterPromotion(Registry& registry);
/// Overrides the settings' addresses when the app starts; nothing for an empty `host`.
void UsePromotionServer(Registry& registry, const std::string& host);

}  // namespace Kestrova::Common

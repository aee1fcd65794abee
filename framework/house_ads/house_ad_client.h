// What the four house-ad components share. Each walks the server's list of ads, shows one, and reports back.
//
// A walk that meets a failed request or a bad reply ends with an error in the log, having shown nothing.
#pragma once

#include <memory>
#include <optional>

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "platform/xml.h"

namespace Kestrova::HouseAds {

class HouseAdClient : public Component {
 public:
  static void Describe(Schema<HouseAdClient>& schema);

  /// Walks the list from position `start`.
  void loadbanner(int start);
  void impressionok() const;
  /// Reports the click and, however the report ends, opens the ad's link.
  virtual void clicked() { StartRoutine(makeclick()); }
  virtual void closenow() = 0;
  virtual bool isAppInstalled(const std::string& /*bundleID*/) const { return false; }

  std::string UniqueIdentifier;     ///< The device's advertising id.
  std::string spotid, adid, blink;  ///< Of the ad that shows.

 protected:
  /// Where a component's requests go.
  struct Endpoint {
    std::string script;  ///< The address up to the query.
    std::string bundleId;
    bool reportsAdId = true;
  };

  /// The <banner> that answers a request, once `Fetch` has ended.
  using Reply = std::optional<platform::Xml>;

  static constexpr double kRemoveSeconds = 0.05;

  void AskForAdvertisingId();

  std::string LoadAddress(int index) const;
  std::string ReportAddress(std::string_view what) const;

  // Parts of a walk. They throw what ends it.
  static Routine Fetch(std::string url, Reply& reply);
  static bool IsEndOfList(const platform::Xml& ad);
  static int ReadNumber(const std::string& text);
  /// Fetches the ad's picture into `image`, makes the ad the current one and reports the impression.
  Routine ShowAd(platform::Xml ad, Ref<engine::Image> image);

  /// Ends when the server has answered or the request has failed.
  static Routine Send(std::string url);

 private:
  virtual Endpoint Server() const = 0;
  virtual Routine Walk(int start) = 0;
  /// Once the link has been opened.
  virtual void AfterClick() {}

  void OnEnabled() override;
  Routine TrackedWalk(int start);
  Routine makeclick();

  std::unique_ptr<engine::Sprite> bannerimg;
  RoutineHandle walk;
  std::optional<int> unfinishedWalk;
};

}  // namespace Kestrova::HouseAds

/*
 * Holds the promotion addresses, fetches promotional pictures and turns content on or off by
 * whether an address is set. PromotionGate and UsePromotionServer both go through the shared
 * settings that PromotionSettings::Get returns, so a server override reaches gates created after
 * it.
 */
#include "framework/common/promotion.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/render/pictures.h"
#include "platform/clients.h"

namespace Kestrova::Common {
namespace {

constexpr const char* kSettingsName = "Promotion";
constexpr platform::HttpLimits kPictureLimits{.seconds = 20, .bytes = size_t{4} << 20};
/// A small file can unpack into a huge picture, and a page keeps dozens of them.
constexpr int kMaxPictureSide = 2048;

}  // namespace

void PromotionSettings::Describe(Schema<PromotionSettings>& schema) {
  schema.Optional(MEMBER(AndroidMadsAddress), MEMBER(houseadslink), MEMBER(houseadslinkbanner), MEMBER(GBundleId));
}

PromotionSettings& PromotionSettings::Get() {
  struct Loaded {
    PromotionSettings settings = Content::LoadSettings<PromotionSettings>(kSettingsName).value_or(PromotionSettings{});
  };
  return engine::StateOf<Loaded>().settings;
}

void PromotionSettings::UseServer(const std::string& host) {
  AndroidMadsAddress = host;
  // Both links get the scheme in front, while AndroidMadsAddress keeps the bare host.
  houseadslink = houseadslinkbanner = "http://" + host;
}

PictureDownload::PictureDownload(const std::string& url)
    : reply(platform::Client<platform::Http>().Get(url, kPictureLimits)) {}

std::unique_ptr<engine::Sprite> PictureDownload::Decode() const {
  // Null stands for a failed request, undecodable data or an oversized picture alike. 2048 by 2048
  // passes; 2049 by 10 does not.
  if (!reply->error.empty()) return nullptr;
  std::optional<engine::Pixels> pixels = engine::PictureDevice::Get().Decode(reply->body);
  if (!pixels || std::max(pixels->width, pixels->height) > kMaxPictureSide) return nullptr;
  return engine::Sprite::FromPixels("download", std::move(*pixels));
}

void PromotionGate::Describe(Schema<PromotionGate>& schema) { schema.Required(MEMBER(needs), MEMBER(content)); }

// Decided once, on creation; a later address change does not switch the content. Any need other
// than MoreGames depends on the banner link.
void PromotionGate::OnCreated() {
  const PromotionSettings& settings = PromotionSettings::Get();
  const std::string& server = needs == Promotion::MoreGames ? settings.AndroidMadsAddress : settings.houseadslinkbanner;
  content->SetActive(!server.empty());
}

void RegisterPromotion(Registry& registry) {
  registry.AddSettings<PromotionSettings>(kSettingsName);
  registry.Add<PromotionGate>();
}

void UsePromotionServer(Registry& registry, const std::string& host) {
  // An empty host leaves the loaded settings as they are. The callback holds its own copy of the
  // host, since it may run after the caller's string is gone.
  if (!host.empty()) registry.OnReset([host] { PromotionSettings::Get().UseServer(host); });
}

}  // namespace Kestrova::Common

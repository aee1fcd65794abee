// The analytics events about creatives, which need no façade object.
#include "sdk/ads/ad_manager.h"
#include "sdk/core/text.h"
#include "sdk/tracking/firebase_manager.h"

namespace ZelvoSDK::Ads {
namespace {

/// The analytics client counts a value's length in UTF-16 code units. No character is split.
std::string Cut(std::string_view text) {
  // Counted in UTF-16 units, not bytes: 100 two-byte characters fit whole, although they take 200
  // bytes.
  constexpr int kMostUnits = 100;
  int units = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // Continuation bytes belong to a character already counted. Skipping them also means that `i`
    // is at a character's first byte whenever the cut is made.
    if ((byte & 0xC0) == 0x80) continue;
    // A four-byte character becomes a surrogate pair in UTF-16, hence two units. After 99 letters
    // an emoji would make 101, so the text is cut to the 99 letters.
    units += byte >= 0xF0 ? 2 : 1;
    if (units > kMostUnits) return std::string(text.substr(0, i));
  }
  return std::string(text);
}

}  // namespace

void AdManager::LogFirebaseCreativeEvent(std::string_view action, std::string_view placement, std::string_view format,
                                         std::string_view adUnitId, std::string_view adapter,
                                         std::string_view trigger) {
  // The action becomes part of the event's name, so it is trimmed and lower-cased first: " Show "
  // gives z_ad_show, and a blank action gives z_ad_unknown.
  Tracking::LogEvent("z_ad_" + engine::ToLower(Core::IfBlank(engine::Trim(action), "unknown")),
                     {{"placement", Cut(placement)},
                      {"format", Cut(format)},
                      {"ad_unit_id", Cut(adUnitId)},
                      {"adapter", Cut(adapter)},
                      {"trigger", Cut(trigger)}});
}

void AdManager::LogAdapterLoadTelemetry(std::string_view json, std::string_view placement,
                                        std::string_view fallbackFormat) {
  // Without a payload there is nothing to report, so no event is sent.
  if (Core::IsBlank(json)) return;
  Tracking::LogEvent("z_ad_load_telemetry",
                     {{"placement", Cut(placement)}, {"format", Cut(fallbackFormat)}, {"payload", Cut(json)}});
}

}  // namespace ZelvoSDK::Ads

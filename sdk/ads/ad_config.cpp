/*
 * Ties the placement table to its settings file and gets its rows ready for use. Load reads the
 * table, NormalizeForRuntime then brings timings into range, and Find looks rows up by key. For
 * test builds, Apply adds rows and replaces the ad units of the whole table in place.
 */
#include "sdk/ads/ad_config.h"

#include <algorithm>

#include "sdk/core/text.h"

namespace ZelvoSDK::Ads {
namespace {

List<std::string> DemoUnits(StandardAdFormat format) {
  switch (format) {
    case StandardAdFormat::Banner: return {"demo/adaptive-banner"};
    case StandardAdFormat::MREC: return {"demo/fixed-banner"};
    case StandardAdFormat::Interstitial: return {"demo/interstitial"};
    case StandardAdFormat::Rewarded: return {"demo/rewarded"};
    case StandardAdFormat::AppOpen: return {"demo/app-open"};
    default: return {};
  }
}

}  // namespace

// A new field has to be listed here too before the settings file can set it.
void AdPlacementConfig::Describe(Schema<AdPlacementConfig>& schema) {
  schema.Optional(MEMBER(key), MEMBER(format), MEMBER(standardFormat))
      .Optional(MEMBER(androidNativeIds), MEMBER(androidStandardIds), MEMBER(iosNativeIds), MEMBER(iosStandardIds))
      .Optional(MEMBER(preload), MEMBER(reloadAfterClose), MEMBER(firstOpen), MEMBER(firstOpenStartSession))
      .Optional(MEMBER(autoShowOnAppForeground), MEMBER(nativeLayoutName), MEMBER(mediaAspectRatio))
      .Optional(MEMBER(imageScaleType), MEMBER(supportMedia), MEMBER(rewardFullScreen), MEMBER(pauseGameOnShow))
      .Optional(MEMBER(refreshTimeSeconds), MEMBER(showCloseButtonAfterSeconds), MEMBER(enableCloseButtonAfterSeconds))
      .Optional(MEMBER(standardPosition), MEMBER(nativeWidthPixels), MEMBER(nativeHeightPixels))
      .Optional(MEMBER(respectSafeArea), MEMBER(collapseSlideFrom), MEMBER(collapseAnimationMilliseconds));
}

const List<std::string>& AdPlacementConfig::NativeIds() const {
  // The result is a reference, so the empty list has to outlive the call.
  static const List<std::string> kNone;
  const bool rewarded = rewardFullScreen || standardFormat == StandardAdFormat::Rewarded ||
                        standardFormat == StandardAdFormat::RewardedInterstitial;
  return rewarded ? kNone : androidNativeIds;
}

void AdConfigList::Describe(Schema<AdConfigList>& schema) {
  schema.Optional(MEMBER(placements), MEMBER(tagForUnderAgeOfConsent), MEMBER(testDeviceIds))
      .Optional(MEMBER(loadTimeoutSeconds), MEMBER(retryBaseDelaySeconds), MEMBER(retryMaxDelaySeconds))
      .Optional(MEMBER(interstitialIntervalSeconds), MEMBER(fullShowLoadingTimeoutSeconds))
      .Optional(MEMBER(fullScreenCloseButtonScale));
}

std::optional<AdConfigList> AdConfigList::Load() { return Content::LoadSettings<AdConfigList>(kAsset); }

// A blank key finds nothing, even if a row has a blank key. The result points into `placements`,
// so it must not outlive the list or be kept across changes to it.
const AdPlacementConfig* AdConfigList::Find(std::string_view key) const {
  if (Core::IsBlank(key)) return nullptr;
  for (const AdPlacementConfig& row : placements) {
    if (Core::EqualsIgnoringCase(row.key, key)) return &row;
  }
  return nullptr;
}

void AdConfigList::NormalizeForRuntime() {
  // A timeout of 0 becomes 1 second, and one of 120 becomes 60.
  loadTimeoutSeconds = std::clamp(loadTimeoutSeconds, 1.F, 60.F);
  retryBaseDelaySeconds = std::max(retryBaseDelaySeconds, 1.F);
  // The base has to be raised before this line, as it is the floor for the maximum: a base of 90
  // with a maximum of 60 gives 90 for both.
  retryMaxDelaySeconds = std::max(retryMaxDelaySeconds, retryBaseDelaySeconds);
  interstitialIntervalSeconds = std::max(interstitialIntervalSeconds, 0.F);
  for (AdPlacementConfig& row : placements) {
    // Close-button delays are zeroed for these two inline formats; Collapse and Full rows keep
    // theirs.
    if (row.format != AdPlacementFormat::Banner && row.format != AdPlacementFormat::MREC) continue;
    row.showCloseButtonAfterSeconds = 0;
    row.enableCloseButtonAfterSeconds = 0;
  }
}

void AdTestConfiguration::Apply(AdConfigList& config) {
  config.placements.push_back({.key = "SmokeInterstitial", .standardFormat = StandardAdFormat::Interstitial});
  config.placements.push_back({.key = "SmokeAppOpen", .standardFormat = StandardAdFormat::AppOpen});
  // The two rows added above go through this loop as well, which is where they get their units.
  for (AdPlacementConfig& row : config.placements) {
    row.androidNativeIds.clear();
    // Smoke rows stay without native units, which leaves them their standard ones. The prefix is
    // matched with case, unlike the keys in Find.
    if (!row.rewardFullScreen && !row.key.starts_with("Smoke")) row.androidNativeIds.emplace_back("demo/native");
    // A format without a demo unit, such as None, ends up with an empty list here, so no unit from
    // the settings file remains.
    row.androidStandardIds = DemoUnits(row.standardFormat);
    row.iosNativeIds.clear();
    row.iosStandardIds.clear();
  }
}

}  // namespace ZelvoSDK::Ads

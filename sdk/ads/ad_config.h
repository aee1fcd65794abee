// The placement table, Settings/AdConfigList.yaml: which ads there are and how each loads, refreshes and shows.
#pragma once

#include <optional>
#include <string>

#include "engine/prelude.h"
#include "sdk/ads/ad_types.h"

namespace ZelvoSDK::Ads {

struct AdPlacementConfig {
  static void Describe(Schema<AdPlacementConfig>& schema);

  /// None for rewarded placements, which run on standard ads only.
  const List<std::string>& NativeIds() const;
  const List<std::string>& StandardIds() const { return androidStandardIds; }

  std::string key = "Placement";  ///< Compared ignoring case.
  AdPlacementFormat format = AdPlacementFormat::Full;
  StandardAdFormat standardFormat = StandardAdFormat::None;
  List<std::string> androidNativeIds, androidStandardIds;  ///< Tried in order.
  List<std::string> iosNativeIds, iosStandardIds;

  bool preload = false;
  bool reloadAfterClose = false;
  bool firstOpen = false;
  int firstOpenStartSession = 1;
  bool autoShowOnAppForeground = false;

  std::string nativeLayoutName = "ad_native_layout";
  MediaAspectRatio mediaAspectRatio = MediaAspectRatio::ANY;
  ImageScaleType imageScaleType = ImageScaleType::FIT_CENTER;
  bool supportMedia = true;
  bool rewardFullScreen = false;
  bool pauseGameOnShow = true;
  int refreshTimeSeconds = 0;  ///< 0 is off.
  int showCloseButtonAfterSeconds = 4;
  int enableCloseButtonAfterSeconds = 5;  ///< Counted from when the button shows.

  InlineAdPosition standardPosition = InlineAdPosition::Bottom;
  int nativeWidthPixels = 0;
  int nativeHeightPixels = 90;
  bool respectSafeArea = true;
  int collapseSlideFrom = 0;  ///< 0 from the bottom, 1 from the top.
  int collapseAnimationMilliseconds = 300;
};

struct AdConfigList {
  static constexpr const char* kAsset = "AdConfigList";
  static void Describe(Schema<AdConfigList>& schema);

  /// A fresh copy of the settings file; nothing when it is missing or broken.
  static std::optional<AdConfigList> Load();

  /// The first row of that key, or null.
  const AdPlacementConfig* Find(std::string_view key) const;
  void NormalizeForRuntime();

  List<AdPlacementConfig> placements;  ///< "The" placement of a format is its earliest row.
  bool tagForUnderAgeOfConsent = false;
  List<std::string> testDeviceIds;
  float loadTimeoutSeconds = 30;
  float retryBaseDelaySeconds = 5;
  float retryMaxDelaySeconds = 60;
  float interstitialIntervalSeconds = 30;
  float fullShowLoadingTimeoutSeconds = 8;
  float fullScreenCloseButtonScale = 0.8F;
};

namespace AdTestConfiguration {

/// For test builds: adds two smoke-test rows and points every row at demo units.
void Apply(AdConfigList& config);

}  // namespace AdTestConfiguration

}  // namespace ZelvoSDK::Ads

// The vocabulary of the ad runtime: formats, positions, ad types and results.
#pragma once

#include <string>

#include "engine/core/enum_names.h"

namespace ZelvoSDK::Ads {

/// How the runtime treats a placement: Banner and MREC stay on screen, Full runs alone and ends with a result.
enum class AdPlacementFormat { Banner, MREC, Full, Collapse };
ENUM_NAMES(AdPlacementFormat, Banner, MREC, Full, Collapse)

/// The ad network's own formats.
enum class StandardAdFormat { None, Banner, MREC, Interstitial, Rewarded, AppOpen, RewardedInterstitial };
ENUM_NAMES(StandardAdFormat, None, Banner, MREC, Interstitial, Rewarded, AppOpen, RewardedInterstitial)

enum class InlineAdPosition {
  Top,
  Bottom,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
  Center,
  CenterLeft,
  CenterRight,
};
ENUM_NAMES(InlineAdPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center, CenterLeft, CenterRight)

/// The placements that the façade knows by name.
enum class AdPlacementKey { Banner, MREC, Interstitial, InterstitialOpen, Rewarded, AppOpen };
ENUM_NAMES(AdPlacementKey, Banner, MREC, Interstitial, InterstitialOpen, Rewarded, AppOpen)

namespace AdPlacementKeyExtensions {

/// Throws std::out_of_range for a value that is no enumerator.
std::string ToKey(AdPlacementKey placement);

}  // namespace AdPlacementKeyExtensions

namespace AdUnitConfig {

/// What game code asks the façade for, and what the façade's events carry.
enum class AdType {
  Banner,
  MREC,
  Interstitial,
  InterstitialOpen,
  Rewarded,
  AppOpen,
  Native,
  NativeOverlay,
  RewardedInter,
};
ENUM_NAMES(AdType, Banner, MREC, Interstitial, InterstitialOpen, Rewarded, AppOpen, Native, NativeOverlay,
           RewardedInter)

}  // namespace AdUnitConfig

enum class AdShowResult { Shown, Closed, Rewarded, NoFill, Timeout, Busy, InvalidPlacement, Blocked, Failed };
ENUM_NAMES(AdShowResult, Shown, Closed, Rewarded, NoFill, Timeout, Busy, InvalidPlacement, Blocked, Failed)

// These two reach the native-ad plug-in as numbers.
enum class MediaAspectRatio { ANY = 1, LANDSCAPE, PORTRAIT, SQUARE };
ENUM_NAMES(MediaAspectRatio, ANY, LANDSCAPE, PORTRAIT, SQUARE)

enum class ImageScaleType { FIT_CENTER, CENTER_INSIDE, CENTER_CROP };
ENUM_NAMES(ImageScaleType, FIT_CENTER, CENTER_INSIDE, CENTER_CROP)

namespace AdNetworkNames {

/// The display name of the network behind a mediation adapter's class name.
std::string CleanName(std::string_view adapter);

}  // namespace AdNetworkNames

}  // namespace ZelvoSDK::Ads

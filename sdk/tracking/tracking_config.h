// Settings/TrackingConfig.yaml: the app's attribution account and whether analytics collects.
#pragma once

#include <optional>
#include <string>

#include "engine/prelude.h"
#include "sdk/core/text.h"

namespace ZelvoSDK::Tracking {

struct TrackingConfig {
  static constexpr const char* kAsset = "TrackingConfig";

  static void Describe(Schema<TrackingConfig>& schema) {
    schema.Optional(MEMBER(appsFlyerDevKey), MEMBER(iosAppId), MEMBER(androidApplicationId), MEMBER(iosBundleId))
        .Optional(MEMBER(debugLogs), MEMBER(analyticsEnabledByDefault));
  }
  static std::optional<TrackingConfig> Load() { return Content::LoadSettings<TrackingConfig>(kAsset); }
  /// Why attribution cannot start with these settings; empty when it can.
  static std::string Unusable(const TrackingConfig& config) {
    return Core::IsBlank(config.appsFlyerDevKey) ? "no 'appsFlyerDevKey', so attribution never starts" : "";
  }

  std::string appsFlyerDevKey;  ///< A secret; never logged.
  std::string iosAppId;
  std::string androidApplicationId, iosBundleId;  ///< Say which app the file belongs to; not read at run time.
  bool debugLogs = false;                         ///< Heeded in development builds only.
  bool analyticsEnabledByDefault = true;          ///< The answer about ads has no bearing on this.
};

}  // namespace ZelvoSDK::Tracking

// The run's ad settings: built-in defaults that remote configuration overwrites. Use `GameConfig::Get()`.
#pragma once

#include "engine/core/event.h"
#include "engine/core/run_state.h"

namespace ZelvoSDK::Ads {

class GameConfig : public engine::RunState<GameConfig> {
 public:
  static constexpr float MinCloseButtonScale = 0.5F;
  static constexpr float MaxCloseButtonScale = 1.F;

  /// Of the close button of native ads.
  float CloseButtonScale() const { return closeButtonScale; }
  /// Clamps; what is not finite counts as the maximum. Raises the event only for a real change.
  void SetCloseButtonScale(float scale);
  engine::Event<float> CloseButtonScaleChanged;

  bool InReview = false;  ///< While true, no ad shows at all.
  int BannerRefreshTime = 30;
  int AdDurationNativeCollapse = 15;
  int GameTrialTime = 180;
  int MaxRetryLoadAd = 3;
  int CountDownTime = 10;
  bool IsRetryLoadAds = false;
  bool IsRequireInternet = true;
  bool ShowAdsDrag = false;

  // Not remotely configurable.
  int AdDuration = 30;          ///< The interstitial interval when there is no placement table.
  bool UseBannerNative = true;  ///< Banners try their native candidate first.

 private:
  float closeButtonScale = 0.8F;
};

}  // namespace ZelvoSDK::Ads

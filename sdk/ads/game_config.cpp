/*
 * Normalises a new close button scale and stores it before telling listeners, so they read the new
 * value.
 */
#include "sdk/ads/game_config.h"

#include <algorithm>
#include <cmath>

namespace ZelvoSDK::Ads {

void GameConfig::SetCloseButtonScale(float scale) {
  scale = std::isfinite(scale) ? std::clamp(scale, MinCloseButtonScale, MaxCloseButtonScale) : MaxCloseButtonScale;
  // The tolerance is relative: near 0.8, changes under about 8e-7 are dropped.
  if (std::abs(scale - closeButtonScale) < 1e-6F * std::max(scale, closeButtonScale)) return;
  closeButtonScale = scale;
  CloseButtonScaleChanged.Raise(scale);
}

}  // namespace ZelvoSDK::Ads

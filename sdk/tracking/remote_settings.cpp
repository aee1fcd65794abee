/*
 * Passes the game's ad settings to remote configuration and back. Defaults offers the current
 * GameConfig values, and Apply writes the remote values over that same config. Both use the same
 * keys as plain strings, so a renamed key has to change in both.
 */
#include "sdk/tracking/remote_settings.h"

#include <algorithm>

#include "sdk/ads/ad_manager.h"
#include "sdk/ads/game_config.h"

namespace ZelvoSDK::Tracking {

platform::Json::Object RemoteSettings::Defaults() {
  // Reads the config as it stands at the call, so this has to run before Apply to offer the local
  // values.
  const Ads::GameConfig& config = Ads::GameConfig::Get();
  return {
      {"IsRetryLoadAds", config.IsRetryLoadAds},       {"AdDurationNativeCollapse", config.AdDurationNativeCollapse},
      {"GameTrialTime", config.GameTrialTime},         {"MaxRetryLoadAd", config.MaxRetryLoadAd},
      {"CountDownTime", config.CountDownTime},         {"BannerRefreshTime", config.BannerRefreshTime},
      {"CloseButtonScale", config.CloseButtonScale()}, {"InReview", config.InReview},
      {"IsRequireInternet", config.IsRequireInternet}, {"ShowAdsDrag", config.ShowAdsDrag}};
}

void RemoteSettings::Apply(const platform::RemoteConfig& remote) {
  const auto whole = [&](const char* key) { return static_cast<int>(remote.Integer(key)); };
  Ads::GameConfig& config = Ads::GameConfig::Get();
  config.IsRetryLoadAds = remote.Flag("IsRetryLoadAds");
  config.AdDurationNativeCollapse = whole("AdDurationNativeCollapse");
  config.InReview = remote.Flag("InReview");
  config.IsRequireInternet = remote.Flag("IsRequireInternet");
  config.ShowAdsDrag = remote.Flag("ShowAdsDrag");
  config.GameTrialTime = whole("GameTrialTime");
  config.MaxRetryLoadAd = whole("MaxRetryLoadAd");
  config.CountDownTime = whole("CountDownTime");
  // A negative remote value becomes 0: -5 is stored as 0, while 30 stays 30.
  config.BannerRefreshTime = std::max(whole("BannerRefreshTime"), 0);

  // An ad manager sets the scale from its own table when it is created, so it has to exist first.
  const auto ads = Ads::AdManager::Instance();
  config.SetCloseButtonScale(static_cast<float>(remote.Number("CloseButtonScale")));
  // Comes last, when the config already holds every remote value.
  if (ads) ads->RefreshInlineRefreshPolicy();
}

}  // namespace ZelvoSDK::Tracking

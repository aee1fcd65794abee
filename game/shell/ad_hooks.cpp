#include "game/shell/ad_hooks.h"

#include "sdk/ads/ad_manager.h"

void RequestInterstitial() {
  using namespace ZelvoSDK::Ads;
  if (const Ref<AdManager> ads = AdManager::Instance()) ads->ShowAd(AdUnitConfig::AdType::Interstitial, "");
}

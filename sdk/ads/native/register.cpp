/*
 * Adds the native ad formats to the registry and ties VeviziAd's shared pause count to its reset,
 * so that no count outlives one.
 */
#include "sdk/ads/native/register.h"

#include "engine/content/registry.h"
#include "sdk/ads/native/vevizi_ad.h"
#include "sdk/ads/native/vevizi_banner.h"
#include "sdk/ads/native/vevizi_collapse.h"
#include "sdk/ads/native/vevizi_mrec.h"

namespace ZelvoSDK::Ads {

void RegisterNativeAds(Registry& registry) {
  registry.Add<VeviziAd, VeviziBanner, VeviziCollapse, VeviziMREC>();
  registry.OnReset(VeviziAd::ResetSharedPauseState);
}

}  // namespace ZelvoSDK::Ads

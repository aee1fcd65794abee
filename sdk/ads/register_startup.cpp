/*
 * Registers the consent component and the settings asset with the placement table, and has the
 * mediation reset along with the registry.
 */
#include "sdk/ads/register_startup.h"

#include "engine/content/registry.h"
#include "sdk/ads/ad_config.h"
#include "sdk/ads/consent_controller.h"
#include "sdk/ads/mediation.h"

namespace ZelvoSDK::Ads {

void RegisterAdStartUp(Registry& registry) {
  registry.Add<GoogleMobileAdsConsentController>();
  registry.AddSettings<AdConfigList>(AdConfigList::kAsset);
  registry.OnReset(GoogleAdmobMediation::Reset);
}

}  // namespace ZelvoSDK::Ads

/*
 * Adds the scene switchers, the promotional buttons and the house ads to the registry.
 */
#include "framework/house_ads/register.h"

#include "engine/content/registry.h"
#include "framework/house_ads/house_banners.h"
#include "framework/house_ads/house_interstitials.h"
#include "framework/house_ads/promo_buttons.h"
#include "framework/house_ads/switch_scene.h"

namespace Kestrova::HouseAds::Api {

void RegisterHouseAds(Registry& registry) {
  registry.Add<SwitchScene, AutomaticSceneSwitch>();
  registry.Add<HouseAdAnalyticsBase, HouseAdBannerAnalytics, MoreGamesAnalytics, MoreGames, ScaleWobble>();
  // HouseAdClient, HouseBanner and HouseInterstitial stay out: they are abstract, so no object of
  // them can be made.
  registry.Add<kt_banner, kt_moregames, kt_interstitial, kt_owninterstitial>();
}

}  // namespace Kestrova::HouseAds::Api

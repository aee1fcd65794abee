/*
 * Hands one registry to each module's own register function in turn, so that an app needs a single
 * call. Nothing is registered directly here: a new component belongs in its module's function, and
 * a new module needs a line below.
 */
#include "framework/register.h"

#include "framework/ads/ad_services.h"
#include "framework/analytics/analytics.h"
#include "framework/common/promotion.h"
#include "framework/house_ads/register.h"
#include "framework/loading_screen/loading_services.h"
#include "framework/more_games/more_games_manager.h"
#include "framework/notifications/notification_components.h"
#include "framework/ui/register.h"

namespace Kestrova {

void RegisterFramework(engine::Registry& registry) {
  Ads::Api::RegisterAds(registry);
  Analytics::Api::RegisterAnalytics(registry);
  Common::RegisterPromotion(registry);
  HouseAds::Api::RegisterHouseAds(registry);
  LoadingScreen::Api::RegisterLoadingScreen(registry);
  MoreGames::RegisterMoreGames(registry);
  Notifications::Api::RegisterNotifications(registry);
  UI::Api::RegisterUi(registry);
}

}  // namespace Kestrova

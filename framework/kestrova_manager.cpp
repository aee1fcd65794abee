/*
 * Builds the framework's services as members of one run-wide object and hands out references to
 * them. The accessors all go through Services::Get, so callers share the same instances. The
 * loading screen handler is tied to the ad handler and to analytics, which makes the order of the
 * members matter.
 */
#include "framework/kestrova_manager.h"

#include "framework/ads/ad_services.h"
#include "framework/loading_screen/loading_services.h"
#include "framework/notifications/notification_handler.h"

namespace Kestrova {
namespace {

constexpr std::string_view kDefault = KestrovaManager::Default;

std::unique_ptr<Ads::Api::IAdHandler> MakeAdHandler() {
  // Lives only until this function returns, so the pointer passed below is good only while the
  // handler is being built.
  const Ads::Api::AdNetworkFactory networks;
  return Ads::Api::AdHandlerFactory().GetService(kDefault,
                                                 {static_cast<const Ads::Api::IAdNetworkFactory*>(&networks)});
}

std::unique_ptr<LoadingScreen::Api::ILoadingScreen> MakePlaceholderScreen() {
  const LoadingScreenFactory screens;
  return screens.Get(screens.GetNullIdentifier(), {});
}

struct Services : RunState<Services>, engine::Referent {
  // The body runs after all members are built, so the placeholder exists by now. The handler gets
  // a plain pointer with Life(), while placeholderScreen keeps the ownership.
  Services() { loadingScreenHandler.SetLoadingScreenInstance({placeholderScreen.get(), Life()}); }

  Ads::Api::KestrovaAdvertisement advertisement{MakeAdHandler()};
  Notifications::Api::NotificationHandler notificationHandler{
      Notifications::Api::LocalNotificationFactory().GetService(kDefault, {}),
      Notifications::Api::RemoteNotificationFactory().GetService(kDefault, {})};
  Analytics::Api::AnalyticsHandler analyticsHandler{Analytics::Api::AnalyticsServiceFactory().GetService(kDefault, {})};

  /// Serves until a scene's loading screen registers itself.
  std::unique_ptr<LoadingScreen::Api::ILoadingScreen> placeholderScreen = MakePlaceholderScreen();
  // Members are built in the order they are declared. This one takes the ad handler and
  // analyticsHandler, so it must stay below both; it is also destroyed before them.
  LoadingScreen::Api::LoadingScreenHandler loadingScreenHandler{SceneLoaderFactory().GetService(kDefault, {}),
                                                                advertisement.AdHandler(), analyticsHandler};
};

}  // namespace

Ads::Api::IAdvertisement& KestrovaManager::Advertisement() { return Services::Get().advertisement; }

Notifications::Api::INotificationHandler& KestrovaManager::NotificationHandler() {
  return Services::Get().notificationHandler;
}

Analytics::Api::IAnalyticsHandler& KestrovaManager::AnalyticsHandler() { return Services::Get().analyticsHandler; }

LoadingScreen::Api::ILoadingScreenHandler& KestrovaManager::LoadingScreenHandler() {
  return Services::Get().loadingScreenHandler;
}

}  // namespace Kestrova

// The framework's service locator.
#pragma once

#include "framework/ads/ad_interfaces.h"
#include "framework/analytics/analytics.h"
#include "framework/loading_screen/loading_interfaces.h"
#include "framework/notifications/notifications.h"

namespace Kestrova {

/// The first call of any of these builds all four services, which then live as long as the app.
class KestrovaManager {
 public:
  static constexpr std::string_view Default = "default";

  static Ads::Api::IAdvertisement& Advertisement();
  static Notifications::Api::INotificationHandler& NotificationHandler();
  static Analytics::Api::IAnalyticsHandler& AnalyticsHandler();
  static LoadingScreen::Api::ILoadingScreenHandler& LoadingScreenHandler();
};

}  // namespace Kestrova

/*
 * Gives an app a single call that passes its registry to each SDK module in turn, core first and
 * the loading screen last.
 */
#include "sdk/register.h"

#include "sdk/ads/native/register.h"
#include "sdk/ads/register_runtime.h"
#include "sdk/ads/register_startup.h"
#include "sdk/core/bootstrap.h"
#include "sdk/loading/loading_screen.h"
#include "sdk/notifications/notification_manager.h"
#include "sdk/tracking/register.h"

namespace ZelvoSDK {

void RegisterSdk(engine::Registry& registry) {
  Core::RegisterCore(registry);
  Notifications::RegisterNotifications(registry);
  Tracking::RegisterTracking(registry);
  Ads::RegisterAdStartUp(registry);
  Ads::RegisterNativeAds(registry);
  Ads::RegisterAdRuntime(registry);
  Loading::RegisterLoading(registry);
}

}  // namespace ZelvoSDK

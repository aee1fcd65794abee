/*
 * Registers the tracking components and the tracking config with its validity check, then adds the
 * bootstrap calls, crash reporting first.
 */
#include "sdk/tracking/register.h"

#include "engine/content/registry.h"
#include "sdk/tracking/ad_revenue_reporter.h"
#include "sdk/tracking/attribution_manager.h"
#include "sdk/tracking/crash_reporting.h"
#include "sdk/tracking/firebase_manager.h"
#include "sdk/tracking/trackers.h"

namespace ZelvoSDK::Tracking {

void RegisterTracking(Registry& registry) {
  registry.Add<CrashlyticsManager, FirebaseManager, AppsFlyerManager, AdRevenueReporter>();
  registry.AddSettings<TrackingConfig>(TrackingConfig::kAsset, TrackingConfig::Unusable);
  // AdRevenueReporter has no bootstrap here, because the first report of a run creates it.
  registry.OnBootstrap(CrashlyticsManager::Bootstrap);
  registry.OnBootstrap(FirebaseManager::Bootstrap);
  registry.OnBootstrap(AppsFlyerManager::Bootstrap);
  registry.OnBootstrap(SceneFunnelTracker::Bootstrap);
}

}  // namespace ZelvoSDK::Tracking

/*
 * Starts the attribution client through a chain of steps: configure, ask for tracking
 * authorization, gather consent, start. The later steps run from callbacks, and ready is set only
 * once the start call has returned. Failures after the config check go to ScheduleRetry, which
 * sets the time at which OnFrame calls Init again.
 */
#include "sdk/tracking/attribution_manager.h"

#include <algorithm>

#include "platform/attribution.h"
#include "platform/clients.h"
#include "sdk/ads/consent_controller.h"
#include "sdk/core/text.h"

namespace ZelvoSDK::Tracking {
namespace {

using ConsentController = Ads::GoogleMobileAdsConsentController;

#ifdef NDEBUG
constexpr bool kDevelopmentBuild = false;
#else
constexpr bool kDevelopmentBuild = true;
#endif

}  // namespace

void AppsFlyerManager::OnCreated() {
  if (TryClaimInstance()) Config = TrackingConfig::Load();
}

void AppsFlyerManager::OnFrame() {
  if (ready || retryAt <= 0 || !Time::Reached(Time::RealNow(), retryAt)) return;
  retryAt = 0;
  attempted = false;
  Init();
}

void AppsFlyerManager::Init() {
  // Stays set while an attempt is under way, so a second call cannot start another chain beside
  // it.
  if (std::exchange(attempted, true)) return;
  if (!Config || !TrackingConfig::Unusable(*Config).empty()) {
    Log::Error("[ZLTracking] Missing TrackingConfig/dev key. Revenue remains pending.");
    return;
  }
  try {
    // A retry skips this once it has succeeded; the flag is set last in Configure, so a throw
    // there repeats all of it.
    if (!sdkConfigured) Configure();
    Ads::ATTManager::RequestTrackingAuthorization(Weakly([this](Ads::ATTStatus) {
      ConsentController::Instance()->GatherConsent(
          Weakly([this](const platform::Failure& error) { OnConsent(error); }));
    }));
  } catch (...) {
    ScheduleRetry("AppsFlyer init failed: " + Core::CaughtMessage());
  }
}

void AppsFlyerManager::Configure() {
  auto& client = platform::Client<platform::Attribution>();
  client.SetDebugLogging(kDevelopmentBuild && Config->debugLogs);
  client.Initialize(Config->appsFlyerDevKey, Config->iosAppId);
  client.EnableConsentDataCollection(true);
  sdkConfigured = true;
}

void AppsFlyerManager::OnConsent(const platform::Failure& error) {
  const auto consent = ConsentController::Instance();
  // The consent state decides, not the error, which only supplies the reason for the log.
  if (!consent || !consent->CanRequestAds()) {
    return ScheduleRetry("UMP consent is not ready: " + Core::IfBlank(error.value_or(""), "unknown"));
  }
  try {
    platform::Client<platform::Attribution>().Start();
  } catch (...) {
    return ScheduleRetry("AppsFlyer start failed: " + Core::CaughtMessage());
  }
  failures = 0;
  ready = true;
  Log::Info("[ZLTracking] Attribution started after tracking authorization and consent.");
}

void AppsFlyerManager::ScheduleRetry(std::string reason) {
  attempted = false;
  // The waits are 5, 10, 20, 40 and then 60 seconds: 5 << 4 is 80, cut to 60. Capping the shift at
  // 4 keeps it from overflowing as failures grow.
  retryAt = Time::RealNow() + std::min(5 << std::min(failures, 4), 60);
  ++failures;
  // A client that rejects the key may quote it.
  if (Config) reason = Core::ReplaceAll(std::move(reason), Config->appsFlyerDevKey, "<key>");
  Log::Warning("[ZLTracking] {}; revenue stays queued for retry.", reason);
}

}  // namespace ZelvoSDK::Tracking

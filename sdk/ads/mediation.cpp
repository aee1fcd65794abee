/*
 * Starts the ad network once: it applies the request configuration, asks for tracking
 * authorisation, gathers consent, lets an optional hook run, and then initialises with retries.
 * Each attempt carries a token, and its answer counts only while that token equals the current
 * generation and no result is final. Success and giving up both set the final mark before raising
 * their event. Readiness is kept outside the object, so a later object's Init succeeds at once.
 */
#include "sdk/ads/mediation.h"

#include <algorithm>

#include "platform/ad_network.h"
#include "platform/clients.h"
#include "sdk/ads/ad_config.h"
#include "sdk/ads/consent_controller.h"
#include "sdk/core/text.h"

namespace ZelvoSDK::Ads {
namespace {

using platform::AdNetwork;
using Self = Ref<GoogleAdmobMediation>;

constexpr int kMaxAttempts = 3;
constexpr float kWatchdogSeconds = 30;
// Doubled for each further retry.
constexpr float kFirstRetrySeconds = 2;

struct Progress : RunState<Progress> {
  bool ready = false;
};

void ConfigureRequests(AdNetwork& network, const AdConfigList& config) {
  using Tag = platform::AdRequestConfiguration::Tag;
  // Starts from the network's present configuration, so test devices already listed there stay.
  platform::AdRequestConfiguration request = network.RequestConfiguration();
  for (const std::string& listed : config.testDeviceIds) {
    const std::string id(engine::Trim(listed));
    // Blank ids and repeats are skipped, so applying the same list again adds nothing.
    if (!id.empty() && std::ranges::count(request.testDeviceIds, id) == 0) request.testDeviceIds.push_back(id);
  }
  request.underAgeOfConsent = config.tagForUnderAgeOfConsent ? Tag::True : Tag::Unspecified;
  network.SetRequestConfiguration(std::move(request));
  Log::Info("[ZLAds] Request configuration (test devices, under-age tag) applied before initialization.");
}

void After(float realSeconds, std::function<void()> action) {
  if (const auto controller = GoogleMobileAdsConsentController::Instance()) {
    controller->RunAfterRealtimeDelay(realSeconds, std::move(action));
  }
}

}  // namespace

bool GoogleAdmobMediation::IsInitialized() { return Progress::Get().ready; }

void GoogleAdmobMediation::Reset() { Progress::Get().ready = false; }

void GoogleAdmobMediation::Init(Hook beforeInitialize) {
  if (IsInitialized()) return onInitDone.Raise();
  try {
    AdNetwork& network = platform::Client<AdNetwork>();
    if (const std::optional<AdConfigList> config = AdConfigList::Load()) ConfigureRequests(network, *config);
    network.SetPauseAppInBackground(true);
  } catch (...) {
    // A failure this early is final; the retries cover only the initialisation itself.
    return GiveUp(Core::CaughtMessage());
  }

  // The object may be destroyed before consent answers, so the callback tests its reference first.
  const auto onConsent = [self = Self(this), beforeInitialize](const platform::Failure& error) {
    if (self) self->OnConsent(error.value_or("consent_unavailable"), beforeInitialize);
  };
  // Consent follows the tracking answer, whatever that answer is.
  ATTManager::RequestTrackingAuthorization([onConsent](ATTStatus) {
    if (const auto controller = GoogleMobileAdsConsentController::Instance()) controller->GatherConsent(onConsent);
  });
}

void GoogleAdmobMediation::OnConsent(const std::string& reason, const Hook& beforeInitialize) {
  const auto controller = GoogleMobileAdsConsentController::Instance();
  // A consent error alone does not stop the start-up; the reason is used only if ads may not be
  // requested.
  if (!controller || !controller->CanRequestAds()) return onInitFailed.Raise(reason);
  if (!beforeInitialize) return BeginAttempt();

  const Self self(this);
  try {
    beforeInitialize([self] {
      if (self) self->BeginAttempt();
    });
  } catch (...) {
    // The hook may have called proceed before it threw. The reference is tested before the member
    // is read, and a finished start-up must not raise a second event.
    if (self && !finished) GiveUp(Core::CaughtMessage());
  }
}

void GoogleAdmobMediation::BeginAttempt() {
  if (finished) return;
  const int token = ++generation;
  ++attempt;
  // Armed before the call, so an initialisation that never answers still fails after 30 seconds.
  Watchdog(token);
  try {
    platform::Client<AdNetwork>().Initialize([self = Self(this), token](bool hasStatus) {
      if (!self) return;
      if (!hasStatus) return self->Failed(token, "null_initialization_status");
      self->Succeeded(token);
    });
  } catch (...) {
    Failed(token, Core::CaughtMessage());
  }
}

void GoogleAdmobMediation::Watchdog(int token) {
  After(kWatchdogSeconds, [self = Self(this), token] {
    if (self) self->Failed(token, "initialization_timeout");
  });
}

void GoogleAdmobMediation::Succeeded(int token) {
  if (!IsCurrent(token)) return;
  // Set before the event, so its listeners already see IsInitialized as true.
  Progress::Get().ready = true;
  finished = true;
  Log::Info("[ZLAds] Mediation ready.");
  onInitDone.Raise();
}

void GoogleAdmobMediation::Failed(int token, const std::string& reason) {
  if (!IsCurrent(token)) return;
  // Retires the token at once, so a late answer or the watchdog of the same attempt cannot count
  // as another failure.
  ++generation;
  if (attempt >= kMaxAttempts) return GiveUp(reason);
  // The first failure waits 2 × 1 = 2 seconds, the second 2 × 2 = 4; the third gives up above.
  After(kFirstRetrySeconds * static_cast<float>(1 << (attempt - 1)), [self = Self(this)] {
    if (self) self->BeginAttempt();
  });
}

void GoogleAdmobMediation::GiveUp(const std::string& reason) {
  finished = true;
  onInitFailed.Raise(reason);
}

}  // namespace ZelvoSDK::Ads

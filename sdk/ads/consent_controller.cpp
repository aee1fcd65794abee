/*
 * Runs the consent flow at start-up: it updates the consent information, shows the form if one is
 * required, and repeats failed attempts after growing delays. Callers that arrive during a flow
 * join it, and their callbacks wait in two shared lists. One list is told as soon as ads are
 * permitted, which can be before the form step, and the other when the flow ends. Each path
 * through the flow ends in Complete, which clears the lists and lets a new flow begin.
 */
#include "sdk/ads/consent_controller.h"

#include "platform/clients.h"
#include "platform/consent.h"
#include "sdk/ads/ad_config.h"
#include "sdk/core/request.h"
#include "sdk/core/safe_callbacks.h"

namespace ZelvoSDK::Ads {

using platform::Completion;
using platform::Consent;
using platform::Failure;

void GoogleMobileAdsConsentController::Describe(Schema<GoogleMobileAdsConsentController>& schema) {
  schema.Optional(MEMBER(_errorPopup));
}

void GoogleMobileAdsConsentController::OnFirstFrame() {
  if (_errorPopup) _errorPopup->SetActive(false);
}

bool GoogleMobileAdsConsentController::CanRequestAds() const {
  const Consent* consent = platform::TryClient<Consent>();
  return consent && consent->CanRequestAds();
}

bool GoogleMobileAdsConsentController::PrivacyOptionsRequired() const {
  const Consent* consent = platform::TryClient<Consent>();
  return consent && consent->PrivacyOptionsRequired();
}

void GoogleMobileAdsConsentController::GatherConsent(Completion onComplete, std::function<void()> onAdsAllowed) {
  _pendingComplete.push_back(std::move(onComplete));
  _pendingAdsAllowed.push_back(std::move(onAdsAllowed));
  // The callbacks are queued first, so a caller that finds a flow running still gets its
  // completion from that flow.
  if (std::exchange(_consentFlowInProgress, true)) return;
  // Reset for each flow and not for each attempt, so a retry doesn't announce the permission
  // again.
  _adsAllowedNotified = false;
  BeginAttempt(1);
}

void GoogleMobileAdsConsentController::BeginAttempt(int attempt) {
  const double now = Time::RealNow();
  Log::Info("[AdsStartup] UMP update attempt {}/{} started at {:.3f}s.", attempt, MaxConsentAttempts, now);
  // Read anew at each attempt. Without a config the under-age flag is false.
  const std::optional<AdConfigList> config = AdConfigList::Load();
  const platform::ConsentRequest request{.underAgeOfConsent = config && config->tagForUnderAgeOfConsent};
  Core::Request<Consent>([&](Consent& consent, Completion answer) { consent.Update(request, std::move(answer)); },
                         Weakly([this, attempt, now](const Failure& error) { OnUpdated(attempt, now, error); }));
}

void GoogleMobileAdsConsentController::OnUpdated(int attempt, double startedAt, const Failure& error) {
  Log::Info("[AdsStartup] UMP update finished in {:.3f}s.", Time::RealNow() - startedAt);
  // Asked even after an error, since consent from an earlier session may still permit ads. In that
  // case the flow ends with the error and without a retry.
  const bool allowed = NoteAdsAllowed();
  if (!error) {
    // The start time is handed on, so the duration logged after the form covers the update as
    // well.
    Core::Request<Consent>(&Consent::ShowFormIfRequired, Weakly([this, attempt, startedAt](const Failure& formError) {
      OnFormEnded(attempt, startedAt, formError);
    }));
  } else if (allowed) {
    Complete(error);
  } else {
    RetryOrComplete(attempt, *error);
  }
}

void GoogleMobileAdsConsentController::OnFormEnded(int attempt, double startedAt, const Failure& error) {
  Log::Info("[AdsStartup] UMP flow finished in {:.3f}s.", Time::RealNow() - startedAt);
  if (NoteAdsAllowed()) {
    Complete(error);
  } else if (error) {
    RetryOrComplete(attempt, *error);
  } else {
    // Nothing failed and the user has answered, so another attempt is not made. The text tells
    // callers why ads stay off.
    Complete("UMP completed but ads are not currently permitted.");
  }
}

bool GoogleMobileAdsConsentController::NoteAdsAllowed() {
  if (!CanRequestAds()) return false;
  // The exchange makes this happen once a flow, though the method runs after both the update and
  // the form.
  if (!std::exchange(_adsAllowedNotified, true)) Core::SafeCallbacks::Invoke(_pendingAdsAllowed);
  return true;
}

void GoogleMobileAdsConsentController::RetryOrComplete(int attempt, const std::string& error) {
  if (attempt >= MaxConsentAttempts) return Complete(error);
  // Doubles with each attempt: the initial delay after the first, twice that after the second,
  // four times after the third.
  const float delay = InitialRetryDelaySeconds * static_cast<float>(1 << (attempt - 1));
  Log::Warning("[AdsStartup] UMP attempt {} failed: {}. Retrying in {:.0f}s.", attempt, error, delay);
  RunAfterRealtimeDelay(delay, [this, attempt] { BeginAttempt(attempt + 1); });
}

void GoogleMobileAdsConsentController::Complete(const Failure& error) {
  // The list is taken and the flow marked as ended before any callback runs, so a callback may
  // call GatherConsent and start a new flow.
  std::vector<Completion> completions = std::exchange(_pendingComplete, {});
  _pendingAdsAllowed.clear();
  _consentFlowInProgress = false;
  UpdateErrorPopup(error.value_or(""));
  Core::SafeCallbacks::Invoke(std::move(completions), error);
}

void GoogleMobileAdsConsentController::ShowPrivacyOptionsForm(Completion onComplete) {
  Log::Info("Showing privacy options form.");
  // Stands apart from the start-up flow: it touches neither the lists nor the progress flag, and a
  // failure isn't retried.
  Core::Request<Consent>(&Consent::ShowPrivacyOptionsForm, Weakly([this, onComplete](const Failure& error) {
    if (onComplete) onComplete(error);
    UpdateErrorPopup(error.value_or(""));
  }));
}

void GoogleMobileAdsConsentController::ResetConsentInformation() {
  engine::Guarded([] { platform::Client<Consent>().Reset(); });
}

void GoogleMobileAdsConsentController::UpdateErrorPopup(std::string_view message) {
  // Only ever opens the popup. An empty message, which stands for success, leaves it as it is.
  if (!message.empty() && _errorPopup) _errorPopup->SetActive(true);
}

void GoogleMobileAdsConsentController::RunAfterRealtimeDelay(float seconds, std::function<void()> action) {
  StartRoutine(InvokeAfterRealtimeDelay(seconds, std::move(action)));
}

Routine GoogleMobileAdsConsentController::InvokeAfterRealtimeDelay(float seconds, std::function<void()> action) {
  // Real time, so a paused game doesn't hold up the retry.
  if (seconds > 0) co_await RealSeconds{seconds};
  if (action) action();
}

}  // namespace ZelvoSDK::Ads

// Asks for the user's consent before any ad is requested: one flow at a time, shared by everyone who asks.
#pragma once

#include <functional>
#include <vector>

#include "platform/completion.h"
#include "sdk/core/sdk_singleton.h"

namespace ZelvoSDK::Ads {

enum class ATTStatus { NotDetermined, Restricted, Denied, Authorized };

/// Tracking authorization. This platform has no prompt for it, so the answer comes at once.
struct ATTManager {
  static ATTStatus CurrentStatus() { return ATTStatus::Authorized; }
  static void RequestTrackingAuthorization(const std::function<void(ATTStatus)>& callback) {
    if (callback) callback(CurrentStatus());
  }
};

class GoogleMobileAdsConsentController : public Core::SDKSingleton<GoogleMobileAdsConsentController> {
 public:
  static constexpr int MaxConsentAttempts = 3;
  static constexpr float InitialRetryDelaySeconds = 2;

  static void Describe(Schema<GoogleMobileAdsConsentController>& schema);

  /// Joins the running flow or starts one. `onComplete` is called once, at its end; it may get an error although ads
  /// may be requested. `onAdsAllowed` is called when the flow first sees that they may.
  void GatherConsent(platform::Completion onComplete, std::function<void()> onAdsAllowed = {});
  void ShowPrivacyOptionsForm(platform::Completion onComplete);
  void ResetConsentInformation();

  bool CanRequestAds() const;
  bool PrivacyOptionsRequired() const;
  bool IsConsentFlowInProgress() const { return _consentFlowInProgress; }

  void UpdateErrorPopup(std::string_view message);
  void UpdatePrivacyButton() {}

  /// The start-up's waits run here, on real time.
  void RunAfterRealtimeDelay(float seconds, std::function<void()> action);

 private:
  void OnCreated() override { TryClaimInstance(); }
  void OnFirstFrame() override;

  static Routine InvokeAfterRealtimeDelay(float seconds, std::function<void()> action);

  void BeginAttempt(int attempt);
  void OnUpdated(int attempt, double startedAt, const platform::Failure& error);
  void OnFormEnded(int attempt, double startedAt, const platform::Failure& error);
  /// Whether ads may be requested; the first yes of a flow calls the ads-allowed callbacks.
  bool NoteAdsAllowed();
  void RetryOrComplete(int attempt, const std::string& error);
  void Complete(const platform::Failure& error);

  ObjectRef _errorPopup;

  bool _consentFlowInProgress = false;
  bool _adsAllowedNotified = false;
  std::vector<platform::Completion> _pendingComplete;
  std::vector<std::function<void()>> _pendingAdsAllowed;
};

}  // namespace ZelvoSDK::Ads

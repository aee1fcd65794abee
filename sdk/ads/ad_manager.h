// The one door to ads for the game, the framework and the loading screen: `AdManager::Instance()->ShowAd(...)`.
//
// Without Settings/AdConfigList.yaml there is no runtime: nothing is ready, and every request fails at once.
#pragma once

#include <limits>
#include <memory>
#include <optional>

#include "platform/ad_network.h"
#include "sdk/ads/ad_config.h"
#include "sdk/ads/mediation.h"
#include "sdk/core/bootstrap.h"

namespace ZelvoSDK::Ads {

class FullScreenRequests;
class HybridAdRuntime;

/// A placement's key, given as text or as one of the well-known ones.
struct PlacementName : std::string {
  using std::string::string;
  PlacementName(std::string key) : std::string(std::move(key)) {}
  PlacementName(AdPlacementKey key) : std::string(AdPlacementKeyExtensions::ToKey(key)) {}
};

class AdManager : public Core::SDKSingleton<AdManager>, public Core::IBootstrapService {
 public:
  using AdType = AdUnitConfig::AdType;
  using Action = std::function<void()>;

  static constexpr const char* SessionKey = "ZLAds.SessionCount.v2";

  AdManager();
  ~AdManager() override;

  // --- Start-up ---

  static void Bootstrap();
  static void ResetSession();

  std::string ServiceName() const override { return "Ads"; }
  bool IsReady() const override { return serviceInitialized; }
  void Init() override { InitWithPrivacyGate({}); }
  void InitWithPrivacyGate(GoogleAdmobMediation::Hook beforeMobileAdsInitialization);
  bool IsServiceAdInitialized() const { return serviceInitialized; }

  int CurrentSessionNumber = 1;

  // --- Full-screen ads: one request at a time. Callbacks come later, so wrap those that capture in Weakly. ---

  /// Calls nothing back. Interstitials wait for their interval, and nothing shows while the app is in review.
  void ShowAd(AdType type, const std::string& position = {});
  void ShowInterBreak() { ShowAd(AdType::Interstitial, "break"); }

  /// Exactly one of the two runs, unless the request is abandoned. An ad that is closed early counts as a failure.
  void ShowReward(Action onRewarded, Action onFail, const std::string& position);
  void ShowReward(Action onRewarded, const std::string& position) { ShowReward(std::move(onRewarded), {}, position); }

  /// Exactly one of the two runs, unless the request is abandoned. A timeout of 0 or less stands for the configured
  /// one.
  void ShowFull(const PlacementName& placementKey, const std::string& position, Action onSuccess = {},
                Action onFail = {}, bool showLoadingOverlay = true, float requestTimeoutSeconds = 0);
  /// Drops what the placement has loaded, and silences its request. Another placement's request goes on.
  void AbandonPendingFullRequest(const PlacementName& key);
  void SetFullCloseTiming(const PlacementName& key, int showAfterSeconds, int enableAfterSeconds);

  /// A request is pending, or its ad is on screen.
  bool IsFullScreenAdBusy() const;
  bool IsFullScreenAdShowing() const;

  static bool IsRewardType(AdType type) { return type == AdType::Rewarded || type == AdType::RewardedInter; }

  // --- Loading ---

  bool IsAdReady(AdType type) const;
  bool IsReady(const PlacementName& key) const;
  void Load(const PlacementName& key);
  void LoadAdSequentially(AdType type);
  void LoadAdManual();
  void ReloadNativeAd() { LoadAdManual(); }

  // --- Pacing, on the wall clock ---

  /// The interval has passed since a full-screen ad last opened or closed.
  bool IsDurationInterstitialPass() const;
  bool IsDurationPanelBreak() const;
  bool IsDurationCollapsePass() const;
  void UpdateTimeShow();

  // --- Inline ads. A slot is an object whose rectangle the ad covers. ---

  void EnsurePersistentBanner();
  void KeepBannerVisible();
  void HideBanner();
  void ShowFirstInline(AdPlacementFormat format);
  void HideMREC() { HideFirstInline(AdPlacementFormat::MREC); }
  void ShowCollapse() { ShowFirstInline(AdPlacementFormat::Collapse); }
  void HideCollapse() { HideFirstInline(AdPlacementFormat::Collapse); }
  void HideNativeOverlay() {}
  /// In pixels, y from the top; nothing while none is on screen.
  std::optional<engine::Rect> TryGetMRECScreenRect() const;

  void ShowNative(const PlacementName& key, const ObjectRef& slot, const std::string& position);
  void Hide(const PlacementName& key);
  void RegisterNativeSlot(const PlacementName& key, const ObjectRef& slot);
  void RefreshNativeSlot(const PlacementName& key);
  void UnregisterNativeSlot(const PlacementName& key, const ObjectRef& slot, bool hide);
  /// After the remote settings have changed.
  void RefreshInlineRefreshPolicy();

  // --- Privacy ---

  bool IsPrivacyOptionsRequired() const;
  bool IsPrivacyFlowActive() const { return privacyFlowActive; }
  bool CanRequestAds() const;
  /// No ad loads or shows while the form is open. `onComplete` gets the error, or an empty text.
  void ShowPrivacyOptions(std::function<void(const std::string&)> onComplete);

  // --- Telemetry. Every value is cut to 100 characters. ---

  static void LogFirebaseCreativeEvent(std::string_view action, std::string_view placement, std::string_view format,
                                       std::string_view adUnitId, std::string_view adapter, std::string_view trigger);
  static void LogAdapterLoadTelemetry(std::string_view json, std::string_view placement,
                                      std::string_view fallbackFormat);

  // --- Events ---

  Event<AdType> OnAdLoaded, OnAdShown, OnAdClosed, OnAdClicked;
  Event<> OnUserEarnedReward;
  /// The request of ShowAd(InterstitialOpen) has ended, or did not start.
  Event<> OnFinishLoadInterOpen;
  Event<> OnFinishInitAds;
  Event<AdType, const platform::AdError&> OnAdFailedToLoad;
  Event<AdType, double> OnAdRevenuePaid;

  // A listener's exception reaches the caller of these, the last one excepted.
  void TriggerAdLoaded(AdType type) { RaiseDirectly(OnAdLoaded, type); }
  void TriggerAdShown(AdType type) { RaiseDirectly(OnAdShown, type); }
  void TriggerAdClosed(AdType type) { RaiseDirectly(OnAdClosed, type); }
  void TriggerAdClicked(AdType type) { RaiseDirectly(OnAdClicked, type); }
  void TriggerAdFailedToLoad(AdType type, const platform::AdError& error) {
    RaiseDirectly(OnAdFailedToLoad, type, error);
  }
  void TriggerAdRevenuePaid(AdType type, double amount) { RaiseDirectly(OnAdRevenuePaid, type, amount); }
  void TriggerUserEarnedReward() { OnUserEarnedReward.Raise(); }

  // --- From the runtime ---

  void NotifyLoaded(const AdPlacementConfig& placement);
  void NotifyShown(const AdPlacementConfig& placement);
  void NotifyClosed(const AdPlacementConfig& placement);
  void NotifyClicked(const AdPlacementConfig& placement);

 private:
  using Completion = std::function<void(AdShowResult)>;
  static constexpr double kNever = -std::numeric_limits<double>::infinity();

  void OnCreated() override;
  void OnFirstFrame() override { Init(); }
  void OnLateFrame() override;
  void OnPause(bool paused) override;
  void OnDestroyed() override;

  void CountSession();
  void OnInitDone();
  void OnInitFailed(const std::string& reason);
  Routine RetryInit();

  void RequestFull(const std::string& key, const std::string& position, Completion complete, Action reward,
                   bool allowOverlay, float timeoutSeconds = 0);
  void ShowByPreferredKey(const std::string& preferredKey, StandardAdFormat fallback, const std::string& position);
  // An empty key stands for none.
  std::string FirstKey(AdPlacementFormat format, StandardAdFormat standard = StandardAdFormat::None) const;
  std::string PreferredKey(const std::string& preferredKey, StandardAdFormat fallback) const;
  std::string KeyForType(AdType type) const;
  std::string FindRewardKey() const;
  std::string FindAutomaticAppOpenKey() const;

  void HideFirstInline(AdPlacementFormat format) { Hide(FirstKey(format)); }
  void OnSceneLoaded(const engine::SceneInfo& scene);
  void TryShowAutomaticAppOpen();

  template <class... Parameters, class... Args>
  static void RaiseDirectly(const Event<Parameters...>& event, const Args&... args) {
    for (const auto& listener : event.Snapshot()) listener(args...);
  }

  // These three exist together or not at all.
  std::optional<AdConfigList> adConfigList;
  std::unique_ptr<HybridAdRuntime> runtime;
  std::unique_ptr<FullScreenRequests> fullRequests;

  std::unique_ptr<GoogleAdmobMediation> mediation;
  bool initStarted = false;
  bool serviceInitialized = false;
  int initRecoveryAttempt = 0;
  RoutineHandle initRecovery;

  Subscription sceneLoaded;
  bool persistentBannerRequested = true;
  bool enteredBackground = false;
  bool privacyFlowActive = false;
  double suppressAppOpenUntil = 0;
  std::string pendingAutoAppOpenKey;

  double lastAdShow = kNever, lastPanelBreak = kNever, lastAdShowCollapse = kNever;
};

}  // namespace ZelvoSDK::Ads

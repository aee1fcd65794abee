// The façade's life: its start-up, what it hears from the runtime, and how it follows scenes, pauses and privacy.
#include "sdk/ads/ad_manager.h"

#include <algorithm>

#include "engine/storage/prefs.h"
#include "platform/connectivity.h"
#include "sdk/ads/consent_controller.h"
#include "sdk/ads/full_screen_requests.h"
#include "sdk/ads/game_config.h"
#include "sdk/ads/hybrid_ad_runtime.h"
#include "sdk/core/safe_callbacks.h"
#include "sdk/core/text.h"

namespace ZelvoSDK::Ads {
namespace {

// Remembers that this run is already counted, so that a later AdManager does not count it again.
struct Session : RunState<Session> {
  bool sessionCounted = false;
};

/// The only scene in which a medium rectangle stays.
constexpr std::string_view kMrecScene = "Selection";
// In seconds of real time, as it is added to Time::RealNow().
constexpr double kAppOpenQuietAfterPrivacy = 2;

// The format decides first, and the standard format matters for Full rows alone. A Collapse row
// reports as Native, and a Full row without any standard format as Interstitial, unless
// rewardFullScreen makes it Rewarded.
AdUnitConfig::AdType ToLegacyType(const AdPlacementConfig& placement) {
  using AdUnitConfig::AdType;
  switch (placement.format) {
    case AdPlacementFormat::Banner: return AdType::Banner;
    case AdPlacementFormat::MREC: return AdType::MREC;
    case AdPlacementFormat::Collapse: return AdType::Native;
    case AdPlacementFormat::Full: break;
  }
  if (placement.standardFormat == StandardAdFormat::Rewarded || placement.rewardFullScreen) return AdType::Rewarded;
  return placement.standardFormat == StandardAdFormat::AppOpen ? AdType::AppOpen : AdType::Interstitial;
}

}  // namespace

// Both are defined here, where HybridAdRuntime and FullScreenRequests are complete types, as
// destroying their unique_ptrs requires.
AdManager::AdManager() = default;
AdManager::~AdManager() = default;

// --- Creation and start-up ---

void AdManager::Bootstrap() { Instance(); }

void AdManager::ResetSession() { Session::Get().sessionCounted = false; }

// A duplicate instance or an unreadable settings file ends this early and leaves `runtime` null.
// The other methods test for that before they use it, so keep the test in new ones.
void AdManager::OnCreated() {
  if (!TryClaimInstance()) return;
  Owner()->name = "AdManager (Runtime)";
  adConfigList = AdConfigList::Load();
  if (!adConfigList) return Log::Error("[AdManager] Missing Resources/AdConfigList.asset.");

  // Has to come before the runtime is built, which is handed this list.
  adConfigList->NormalizeForRuntime();
  GameConfig::Get().SetCloseButtonScale(adConfigList->fullScreenCloseButtonScale);
  CountSession();
  runtime = std::make_unique<HybridAdRuntime>(*this, *adConfigList, Object::Create("Ad Runtime Bridges", Owner()));
  fullRequests = std::make_unique<FullScreenRequests>(*this, *runtime);
  Log::Info("[AdManager] Runtime config loaded: {} placements.", adConfigList->placements.Count());

  Core::BootstrapController::Register(this);
  // The handler captures this object, so OnDestroyed gives up the subscription.
  sceneLoaded = Scenes::Loaded().Subscribe([this](const auto& scene, engine::LoadMode) { OnSceneLoaded(scene); });
}

// Sources of events go first, the scene subscription and the mediation, so that none of them calls
// into a runtime being torn down. The waiting request is ended while the runtime it refers to is
// still intact.
void AdManager::OnDestroyed() {
  if (!runtime) return;
  sceneLoaded = {};
  mediation.reset();
  fullRequests->StopWaiting();
  runtime->DestroyAll();
  Core::BootstrapController::Unregister(this);
}

void AdManager::CountSession() {
  // The first call in a run finds false, then increments and saves the stored number. Later calls
  // just read it back, with 1 as the least.
  if (std::exchange(Session::Get().sessionCounted, true)) {
    CurrentSessionNumber = std::max(1, engine::Prefs::GetInt(SessionKey, 1));
    return;
  }
  CurrentSessionNumber = engine::Prefs::Increment(SessionKey);
  engine::Prefs::Save();
}

// Does nothing while a start is under way or done. A failure clears initStarted, which is what
// lets RetryInit through, and each attempt gets a fresh mediation object.
void AdManager::InitWithPrivacyGate(GoogleAdmobMediation::Hook beforeMobileAdsInitialization) {
  if (!runtime || std::exchange(initStarted, true)) return;
  mediation = std::make_unique<GoogleAdmobMediation>();
  // Both listeners are attached before Init, so an outcome reported during that call is heard too.
  mediation->onInitDone.Listen(*this, [this] { OnInitDone(); });
  mediation->onInitFailed.Listen(*this, [this](const std::string& reason) { OnInitFailed(reason); });
  mediation->Init(std::move(beforeMobileAdsInitialization));
}

// The runtime learns that it is ready before the banner is requested, and outside listeners are
// told last, when both are done.
void AdManager::OnInitDone() {
  initRecoveryAttempt = 0;
  serviceInitialized = true;
  runtime->SetSdkReady();
  EnsurePersistentBanner();
  OnFinishInitAds.Raise();
}

void AdManager::OnInitFailed(const std::string& reason) {
  initStarted = false;
  Log::Warning("[AdManager] Ads initialization deferred: " + reason);
  // While one retry is waiting, further failures do not add another.
  if (!initRecovery) initRecovery = StartRoutine(RetryInit());
}

Routine AdManager::RetryInit() {
  // The waits are 30, 60, 120 and 240 seconds, then 300 each time. A successful start sets the
  // count back to zero.
  const double delay = std::min(std::ldexp(30., initRecoveryAttempt++), 300.);
  co_await RealSeconds{delay};
  // Cleared before Init, because a failure reported from within that call has to find no retry
  // waiting in order to schedule the next one.
  initRecovery = {};
  // Another caller may have completed the start during the wait.
  if (!serviceInitialized) Init();
}

// --- From the runtime ---

void AdManager::NotifyLoaded(const AdPlacementConfig& placement) { OnAdLoaded.Raise(ToLegacyType(placement)); }

void AdManager::NotifyShown(const AdPlacementConfig& placement) {
  if (placement.format == AdPlacementFormat::Full) {
    // The ad is on screen, so nothing is left to wait for.
    fullRequests->StopWaiting();
    UpdateTimeShow();
  }
  if (placement.format == AdPlacementFormat::Collapse) lastAdShowCollapse = Time::WallNow();
  OnAdShown.Raise(ToLegacyType(placement));
}

void AdManager::NotifyClosed(const AdPlacementConfig& placement) {
  if (placement.format == AdPlacementFormat::Full) {
    // If a full-screen ad is still busy after this one closes, its wait is left alone.
    if (!IsFullScreenAdBusy()) fullRequests->StopWaiting();
    UpdateTimeShow();
  }
  OnAdClosed.Raise(ToLegacyType(placement));
}

void AdManager::NotifyClicked(const AdPlacementConfig& placement) { OnAdClicked.Raise(ToLegacyType(placement)); }

// --- Frames, scenes and the background ---

void AdManager::OnLateFrame() {
  if (runtime) runtime->TickInlineLayout();
}

// The load mode is ignored, so a scene added on top of Selection hides the medium rectangle as
// well.
void AdManager::OnSceneLoaded(const engine::SceneInfo& scene) {
  if (scene.name != kMrecScene) HideMREC();
  EnsurePersistentBanner();
}

// A resume counts only after a pause seen here. ShowPrivacyOptions uses this too: it clears
// enteredBackground when the form ends.
void AdManager::OnPause(bool paused) {
  if (paused) {
    enteredBackground = true;
    // Leaving again drops an automatic ad that is still pending. The key is emptied before Abort
    // runs, so a completion during that call finds nothing pending.
    if (!pendingAutoAppOpenKey.empty()) fullRequests->Abort(std::exchange(pendingAutoAppOpenKey, {}));
  } else if (std::exchange(enteredBackground, false)) {
    TryShowAutomaticAppOpen();
    EnsurePersistentBanner();
  }
}

// Runs through the cheap reasons to stay quiet before looking for a placement. The order also
// matters for `runtime`, which is tested before the later calls for a key and an ad.
void AdManager::TryShowAutomaticAppOpen() {
  if (privacyFlowActive || Time::RealNow() < suppressAppOpenUntil || GameConfig::Get().InReview) return;
  if (!platform::IsNetworkReachable() || !IsDurationInterstitialPass() || !runtime || IsFullScreenAdBusy()) return;
  const std::string key = FindAutomaticAppOpenKey();
  if (key.empty()) return;
  // Nobody wants an ad that turns up after they have gone back to playing: this one is for the next return.
  if (!IsReady(key)) return Load(key);

  // Set before the request, since that may complete at once and clear it; set afterwards, a
  // finished request would still look pending at the next pause.
  pendingAutoAppOpenKey = key;
  const auto complete = [this](AdShowResult) { pendingAutoAppOpenKey.clear(); };
  RequestFull(key, "app_foreground", complete, {}, /*allowOverlay=*/true);
}

// --- Privacy ---

bool AdManager::IsPrivacyOptionsRequired() const {
  const auto consent = GoogleMobileAdsConsentController::Instance();
  return consent && consent->PrivacyOptionsRequired();
}

// False for as long as the privacy form is open, whatever consent says, and also when there is no
// consent controller.
bool AdManager::CanRequestAds() const {
  const auto consent = GoogleMobileAdsConsentController::Instance();
  return !privacyFlowActive && consent && consent->CanRequestAds();
}

void AdManager::ShowPrivacyOptions(std::function<void(const std::string&)> onComplete) {
  if (privacyFlowActive || IsFullScreenAdBusy()) {
    return Core::SafeCallbacks::Invoke(onComplete, "Please close the current ad before changing privacy choices.");
  }
  // Raised before the pause, so that CanRequestAds already answers false while the runtime stops
  // its loads.
  privacyFlowActive = true;
  if (runtime) runtime->PauseForPrivacy();

  platform::Completion finish = Weakly([this, onComplete](const platform::Failure& error) {
    // The form may have sent the app to the background; coming back from it earns no app-open ad.
    privacyFlowActive = enteredBackground = false;
    suppressAppOpenUntil = Time::RealNow() + kAppOpenQuietAfterPrivacy;
    // This works because the flag was cleared above, as CanRequestAds reads it. Consent is asked
    // afresh, since the form may have changed it.
    if (runtime && CanRequestAds()) runtime->ResumeEligibleLoads();
    // An empty text tells the caller that there was no error.
    Core::SafeCallbacks::Invoke(onComplete, error.value_or(""));
  });
  try {
    GoogleMobileAdsConsentController::Instance()->ShowPrivacyOptionsForm(finish);
  } catch (...) {
    // A throw has to end in `finish` too; otherwise privacyFlowActive would stay set and block ad
    // requests and further visits to the form.
    finish(Core::CaughtMessage());
  }
}

}  // namespace ZelvoSDK::Ads

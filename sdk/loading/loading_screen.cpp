/*
 * Loads the target scene in the background while the services start and a first ad is requested,
 * then activates it. OnCreated sets the limits and makes the requests, OnFirstFrame begins the
 * load with activation held back, and OnFrame checks each frame whether all is settled. Commit
 * then ends the frame work and hands over to the Activate routine. The shared activation flag
 * outlives the screen, so a loading screen created later in the same run destroys itself.
 */
#include "sdk/loading/loading_screen.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/ui/image.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/core/text.h"

namespace ZelvoSDK::Loading {
namespace {

using Ads::AdManager;
using Core::BootstrapController;

struct Shared : RunState<Shared> {
  bool s_Activated = false;
  Event<LoadingScreen&> configurePresentation;
};

/// The progress of a load that only waits for its activation.
constexpr float kLoaded = 0.9F;
// The fastest that the bar may move: from 0 to 0.98 takes about three seconds, however quickly the
// work is done.
constexpr float kBarSharePerSecond = 0.32F;
constexpr double kPendingLogPeriod = 2;
constexpr double kActivationPatience = 3;

const char* Word(bool flag) { return flag ? "True" : "False"; }

int IndexOfPath(const std::string& path) {
  for (const engine::SceneInfo& scene : Scenes::All()) {
    if (scene.path == path) return scene.index;
  }
  // No scene has this index, so the range check in OnFirstFrame refuses an unknown path.
  return -1;
}

}  // namespace

void LoadingScreen::Describe(Schema<LoadingScreen>& schema) {
  schema.Optional(MEMBER(progressBar), MEMBER(progressText), MEMBER(hardTimeoutSeconds), MEMBER(minWaitSeconds),
                  MEMBER(initialZeroHoldSeconds), MEMBER(targetScenePath), MEMBER(firstAdPlacement),
                  MEMBER(targetSceneBuildIndex));
}

Event<LoadingScreen&>& LoadingScreen::ConfigurePresentation() { return Shared::Get().configurePresentation; }

void LoadingScreen::ResetStaticState() { Shared::Get() = {}; }

void LoadingScreen::OnCreated() {
  // Raised before the limits are clamped, so values that a subscriber sets are clamped too.
  ConfigurePresentation().Raise(*this);
  if (Shared::Get().s_Activated) {
    Log::Warning("[LoadingScreen] Duplicate instance -> destroy");
    SetEnabled(false);
    return Owner()->Destroy();
  }
  // Each limit bounds the next, so the order matters: a timeout of 5, a minimum wait of 8 and a
  // hold of 6 all become 5. It also keeps the upper bound of each clamp from falling below its
  // lower one.
  hardTimeoutSeconds = std::clamp(hardTimeoutSeconds, 1.F, 50.F);
  minWaitSeconds = std::clamp(minWaitSeconds, 0.F, hardTimeoutSeconds);
  initialZeroHoldSeconds = std::clamp(initialZeroHoldSeconds, 0.F, minWaitSeconds);

  if (progressBar) StyleBar();
  if (progressText) progressText->SetText("0%");
  // Instance creates the root service when there is none, and that creation starts the registered
  // services.
  Core::SDKManager::Instance()->Init();
  RequestFirstAd();
  sceneLoaded = Scenes::Loaded().Subscribe([](const engine::SceneInfo& scene, engine::LoadMode mode) {
    Log::Info("[LoadingScreen] SceneLoaded => {}, mode={}", scene.name,
              mode == engine::LoadMode::Single ? "Single" : "Additive");
  });
}

void LoadingScreen::StyleBar() {
  progressBar->minValue = 0;
  progressBar->maxValue = 1;
  progressBar->wholeNumbers = progressBar->interactable = false;
  progressBar->SetValueWithoutNotify(0);
  if (const auto fill = progressBar->fill ? progressBar->fill->Get<engine::Image>() : nullptr) {
    fill->color = {1, 0.36F, 0.04F, 1};
  }
  if (const auto track = progressBar->Sibling<engine::Graphic>()) track->color = {0.055F, 0.065F, 0.075F, 0.94F};
}

void LoadingScreen::RequestFirstAd() {
  Log::Info("[LoadingScreen] Request hybrid InterstitialOpen (first-open ad).");
  // The request outlasts the hard timeout, so that it is this screen that decides when to give up.
  AdManager::Instance()->ShowFull(firstAdPlacement, "loading", Weakly([this] { openReady = true; }),
                                  Weakly([this] { openExhausted = true; }), /*showLoadingOverlay=*/false,
                                  std::min(hardTimeoutSeconds + 10, 60.F));
}

void LoadingScreen::OnFirstFrame() {
  const int current = Scenes::Active().index;
  // A reference, so that the index found from the path is also the one that Activate falls back
  // on.
  int& target = targetSceneBuildIndex;
  if (target == current)
    Log::Error("[LoadingScreen] Target index {} equals current scene! Check Build Settings.", target);
  // A path that is given wins over the index, so the range check has to come after this.
  if (!Core::IsBlank(targetScenePath)) target = IndexOfPath(targetScenePath);
  if (target < 0 || target >= std::ssize(Scenes::All()) || target == current) {
    Log::Error("[Loading] Invalid target scene. Configure targetScenePath in the loading scene.");
    return SetEnabled(false);
  }

  Log::Info("[LoadingScreen] Start loading buildIndex={}, name={}", target, Scenes::All()[target].name);
  op = Scenes::LoadAsync(target);
  if (!op) {
    Log::Error("[Loading] Scene load did not start.");
    return SetEnabled(false);
  }
  // Holds the loaded scene back until Activate, so that it cannot replace this screen while
  // services or the ad are pending.
  op->allowActivation = false;
}

void LoadingScreen::OnFrame() {
  if (!op || isLoadingCommitted) return;
  elapsed += Time::RealDelta();
  const bool servicesReady = BootstrapController::AllReady();
  const bool timedOut = Time::Reached(elapsed, hardTimeoutSeconds);
  ShowProgress(servicesReady);
  if (!servicesReady && !timedOut && Time::Reached(elapsed, lastPendingLogAt + kPendingLogPeriod)) {
    lastPendingLogAt = elapsed;
    Log::Info("[LoadingScreen] Waiting on services: " + BootstrapController::PendingServiceNames());
  }

  const auto ads = AdManager::Instance();
  // An ad on screen is not cut off by the hard timeout. `elapsed` goes on counting meanwhile, so
  // the timeout may already have passed when the ad closes.
  if (ads->IsFullScreenAdShowing()) return;
  if (timedOut && !IsFirstAdResolved()) {
    Log::Warning("[LoadingScreen] Hard timeout reached before InterstitialOpen resolved -> abandoning it.");
    openExhausted = true;
    ads->AbandonPendingFullRequest(firstAdPlacement);
  }
  // The timeout waives the services and the ad, but not the scene load. The minimum wait cannot
  // hold things up beyond it, because OnCreated clamps that wait to the timeout.
  const bool settled = timedOut || (servicesReady && IsFirstAdResolved());
  if (settled && op->progress >= kLoaded && Time::Reached(elapsed, minWaitSeconds)) Commit();
}

void LoadingScreen::ShowProgress(bool servicesReady) {
  if (Time::Reached(elapsed, initialZeroHoldSeconds)) {
    // The scene load earns up to 0.72, the services 0.18 and the ad 0.1. With the load at 0.45 and
    // the services ready but the ad open, that is 0.72 * 0.5 + 0.18 = 0.54.
    const float earned = 0.72F * engine::Clamp01(op->progress / kLoaded) + (servicesReady ? 0.18F : 0) +
                         (IsFirstAdResolved() ? 0.1F : 0);
    const float step = kBarSharePerSecond * Time::RealDelta();
    // The displayed share follows the earned one by at most one step a frame, downwards too if a
    // service stops being ready. The cap of 0.98 leaves 100% to Commit.
    displayedProgress = std::clamp(std::min(earned, 0.98F), displayedProgress - step, displayedProgress + step);
  }
  if (progressBar) progressBar->SetValueWithoutNotify(displayedProgress);
  if (progressText) progressText->SetText(fmt::format("{}%", std::lrint(displayedProgress * 100)));
}

void LoadingScreen::Commit() {
  // The first flag stops OnFrame from committing again; the shared one turns away later loading
  // screens.
  isLoadingCommitted = Shared::Get().s_Activated = true;
  displayedProgress = 1;
  if (progressBar) progressBar->SetValue(1);
  if (progressText) progressText->SetText("100%");
  Log::Info(
      "[LoadingScreen] Activating next scene: elapsed={:.1f}s, max={:.1f}s, firstClosed={}, skippedOrFailed={}, "
      "servicesReady={}.",
      elapsed, hardTimeoutSeconds, Word(openReady), Word(openExhausted), Word(BootstrapController::AllReady()));
  StartRoutine(Activate());
  SetEnabled(false);
  AdManager::Instance()->KeepBannerVisible();
}

Routine LoadingScreen::Activate() {
  op->allowActivation = true;
  const int loadingScene = Scenes::Active().index;
  // Waits in real time for the active scene to change. After three seconds without a change, the
  // target is loaded directly instead of waiting on the held load.
  for (double waited = 0; Scenes::Active().index == loadingScene; waited += Time::RealDelta()) {
    if (Time::Reached(waited, kActivationPatience)) {
      Log::Warning("[LoadingScreen] Activation stalled -> loading the scene directly.");
      Scenes::Load(targetSceneBuildIndex);
      break;
    }
    co_await NextFrame{};
  }
}

void RegisterLoading(Registry& registry) {
  registry.Add<LoadingScreen>();
  // Clears the activation flag and the presentation subscribers on a reset, so that the next run's
  // loading screen is not taken for a duplicate.
  registry.OnReset(LoadingScreen::ResetStaticState);
}

}  // namespace ZelvoSDK::Loading

/*
 * Covers the screen during real and pretended loads and reports how far they have come. Covered is
 * the frame around both kinds: it raises the cover, awaits the routine it was given and lowers the
 * cover again, while Load and FakeLoad do the waiting and write the progress. The first object
 * created becomes the shared instance and gives itself to the handler on its first frame. Init
 * must come before any real load, because Load uses the scene loader and the analytics handler
 * unchecked.
 */
#include "framework/loading_screen/loading_screen.h"

#include <algorithm>

#include "engine/input/input.h"

#include "framework/kestrova_manager.h"

namespace Kestrova::LoadingScreen::Impl {
namespace {

constexpr float kWaitBeforeLoad = 1;
constexpr float kWaitBeforeFirstLoad = 4;
constexpr float kWaitForAd = 0.5F;
constexpr float kWaitAfterLoad = 0.5F;
constexpr float kShortestFakeLoad = 1;
constexpr float kFinished = 100;

struct LiveScreen : RunState<LiveScreen> {
  Ref<LoadingScreen> instance;
};

void SetShown(const ObjectRef& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void LoadingScreen::Describe(Schema<LoadingScreen>& schema) {
  schema.Optional(MEMBER(_canvas), MEMBER(_blackOverlay), MEMBER(_background), MEMBER(OnRevealing));
}

Ref<LoadingScreen> LoadingScreen::Instance() { return LiveScreen::Get().instance; }

void LoadingScreen::OnCreated() {
  // A copy that arrives while an instance lives removes itself, so the kept one and its running
  // routines stay in charge.
  if (Instance()) return Owner()->Destroy();
  LiveScreen::Get().instance = this;
  Owner()->KeepAcrossScenes();
}

void LoadingScreen::OnFirstFrame() {
  // A surplus copy must not register, or the handler would forward to a screen that is going away.
  if (Instance().Get() == this) KestrovaManager::LoadingScreenHandler().SetLoadingScreenInstance(this);
}

void LoadingScreen::Init(Api::ISceneLoader& sceneLoader, Ads::Api::IAdHandler&,
                         Analytics::Api::IAnalyticsHandler& analyticsHandler) {
  _sceneLoader = &sceneLoader;
  _analyticsHandler = &analyticsHandler;
}

void LoadingScreen::LoadSceneWithoutLoadingScreen(const std::string& name) { StartRoutine(Load(name, 0)); }

void LoadingScreen::LoadSceneAndShowLoadingScreen(const std::string& name, bool showAd) {
  if (_isLoading) return;
  Log::Info("Loading.............{}", name);
  StartRoutine(Covered(Load(name, kWaitBeforeLoad), showAd));
}

void LoadingScreen::ShowFakeLoadingScreen(float duration, bool showAd) {
  if (!_isLoading) StartRoutine(Covered(FakeLoad(std::max(duration, kShortestFakeLoad)), showAd));
}

void LoadingScreen::ShowLoadingScreen() {
  SetShown(_canvas, true);
  SetShown(_background, true);
}

void LoadingScreen::HideLoadingScreen() { SetShown(_canvas, false); }

Routine LoadingScreen::Covered(Routine work, bool showAd) {
  const engine::BackClaim backKey;  // Like every touch, the back key goes nowhere until the cover has gone.
  // Holds until the cover is down again, so a second covered or fake load in between is dropped,
  // not queued.
  _isLoading = true;
  ShowLoadingScreen();
  SetShown(_blackOverlay, true);
  _currentProgress = 0;

  co_await work;

  SetShown(_background, false);
  OnRevealing.Invoke();
  // With showAd the black overlay stays 0.5 + 0.5 = 1 second after the work, otherwise 0.5.
  if (showAd) co_await Seconds{kWaitForAd};
  co_await Seconds{kWaitAfterLoad};
  SetShown(_blackOverlay, false);
  HideLoadingScreen();
  _isLoading = false;
}

// The name is taken by value because the routine outlives the call that started it. A covered
// first load waits 1 + 4 = 5 seconds before it starts, later ones 1; an uncovered first load still
// waits the 4.
Routine LoadingScreen::Load(std::string name, float delay) {
  if (delay > 0) co_await Seconds{delay};
  if (!isFistOpenAds) co_await Seconds{kWaitBeforeFirstLoad};

  _analyticsHandler->LogScreen(name);
  const Api::LoadOperation load = _sceneLoader->LoadSceneAsync(name, Api::LoadMode::Single);
  // A null load skips the loop and is reported as failed below.
  while (load && !load->isDone) {
    _currentProgress = load->progress;
    co_await NextFrame{};
  }
  isFistOpenAds = true;
  _currentProgress = kFinished;
  if (!load || load->failed) OnLoadFailed.Raise(name);
}

Routine LoadingScreen::FakeLoad(float duration) {
  for (float elapsed = 0; elapsed <= duration;) {
    elapsed += Time::Delta();
    // With a duration of 2, 0.5 seconds give 25; the cap keeps a long last frame from passing 100.
    _currentProgress = std::min(elapsed / duration, 1.F) * kFinished;
    co_await NextFrame{};
  }
}

}  // namespace Kestrova::LoadingScreen::Impl

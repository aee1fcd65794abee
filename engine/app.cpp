/*
 * Runs the application from start to shutdown: the constructor opens a run and fills its state,
 * Start calls the hooks and requests the first scene, Step plays one frame in a fixed order, and
 * the destructor takes everything down. Flags and options live in AppState, not in App, so the
 * free functions in Lifetime can reach them.
 */
#include "engine/app.h"

#include <glm/common.hpp>

#include "engine/animation/box_trigger.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/log_state.h"
#include "engine/core/random.h"
#include "engine/core/run.h"
#include "engine/input/input.h"
#include "engine/scene/lifetime.h"
#include "engine/scene/scene_director.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

struct AppState : RunState<AppState> {
  Registry registry;
  AppOptions options;
  bool paused = false, focused = true, quitRequested = false, quitting = false;
  Event<bool> pauseChanged;
  Event<> quitAnnounced;
};

/// Destruction and scene swaps. New components take their first step too, so that none is drawn unprepared.
void SettleFrame() {
  World& world = World::Get();
  // Repeated after each stage, because the scene change and the first frames may themselves doom
  // objects, and those should be gone before memory is released.
  world.DestroyDoomed();
  SceneDirector::Get().Advance();
  world.DestroyDoomed();
  world.RunFirstFrames();
  world.DestroyDoomed();
  world.ReleaseMemory();
}

}  // namespace

App::App(Registry registry, AppOptions options) {
  detail::BeginRun();
  // Run state goes newest first, so what is made here outlasts all that may use it.
  LogState::Get().sink = options.logSink;
  AppState& state = AppState::Get();
  Clock& clock = Clock::Get();
  clock.wallClock = options.wallClock;
  clock.wallStart = options.wallStart;
  clock.utcOffset = options.utcOffset;
  Random::Get() = Random(options.seed);
  state.registry = std::move(registry);
  // Moved only here, since the lines above still read `options`; below, only the copy in the state
  // is valid.
  state.options = std::move(options);
  Scheduler::Get();
  SetScreen(state.options.screen);
}

App::~App() {
  AppState& state = AppState::Get();
  World& world = World::Get();
  // Precedes the flag, so IsQuitting() is still false during this notification, but true for
  // listeners of `quitAnnounced` and while the world is cleared.
  world.NotifyQuit();
  state.quitting = true;
  state.quitAnnounced.Raise();
  world.Clear(true);
  world.ReleaseMemory();
  Clock::Get().posted = {};
  Scheduler::Get().calls = {};
  detail::EndRun();
}

const AppOptions& App::Options() { return AppState::Get().options; }

bool App::Start(std::string_view scene) {
  const Registry& registry = Registry::Get();
  for (const auto& hook : registry.resetHooks) Guarded(hook);
  // Follows every reset hook, so no bootstrap hook's work is undone by a reset.
  for (const auto& hook : registry.bootstrapHooks) Guarded(hook);

  std::shared_ptr<SceneLoad> load;
  if (!scene.empty()) load = SceneDirector::Get().Request(Scenes::Find(scene), scene, LoadMode::Single, false);
  // Lets the director act on the request before `failed` is read. An empty scene name counts as
  // success.
  SettleFrame();
  return scene.empty() || (load && !load->failed);
}

void App::Step() {
  World& world = World::Get();
  Scheduler& scheduler = Scheduler::Get();

  Clock::Get().Tick();
  world.RunFirstFrames();
  Input::Deliver();
  world.RunFrame();
  scheduler.RunCalls();
  scheduler.ResumeRoutines(false);
  // After the frame's scripts and routines but before the late frame, so late code such as
  // particle emission sees objects where the tweens have put them.
  Tween::AdvanceAll();
  BoxTrigger::NotifyAll();
  world.RunLateFrame();
  scheduler.ResumeRoutines(true);
  SettleFrame();
  Audio::Advance();
}

void App::SkipRealTime(double seconds) { Clock::Get().realNow += std::max(0.0, seconds); }

void App::SetScreen(const ScreenMetrics& screen) {
  ScreenMetrics& current = StateOf<ScreenMetrics>() = screen;
  // Clamps the stored metrics in place: a window of 0 by 0 counts as 1 by 1.
  current.size = glm::max(current.size, 1.F);
  Object::Stage().SetSize(Screen::ViewSize());
  ScreenFitter::FitAll();
}

void App::SetPaused(bool paused) {
  AppState& state = AppState::Get();
  // Stores the new value before anyone is told, so IsPaused() already agrees inside the callbacks;
  // repeating the present value notifies nobody.
  if (std::exchange(state.paused, paused) == paused) return;
  if (paused) Input::Interrupt();
  World::Get().NotifyPause(paused);
  state.pauseChanged.Raise(paused);
}

void App::SetFocused(bool focused) {
  if (std::exchange(AppState::Get().focused, focused) == focused) return;
  if (!focused) Input::Interrupt();
  World::Get().NotifyFocus(focused);
}

bool App::QuitRequested() const { return AppState::Get().quitRequested; }

const Registry& Registry::Get() { return AppState::Get().registry; }

namespace Lifetime {

const std::string& DataFolder() { return App::Options().dataFolder; }
bool IsPaused() { return AppState::Get().paused; }
bool IsFocused() { return AppState::Get().focused; }
// Only records the wish. Step does not look at it; whatever drives the steps can ask
// QuitRequested().
void RequestQuit() { AppState::Get().quitRequested = true; }
bool IsQuitting() { return AppState::Get().quitting; }
Event<bool>& PauseChanged() { return AppState::Get().pauseChanged; }
Event<>& Quitting() { return AppState::Get().quitAnnounced; }

}  // namespace Lifetime
}  // namespace engine

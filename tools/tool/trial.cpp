/*
 * Runs the app frame by frame and turns logged faults into exceptions. The log sink only stores
 * the first fault; Launch, Step and Quit throw it once the engine has returned. Judge wraps a
 * whole run and makes a Verdict of the Failure. Launch has to come before Step or App, which use
 * the host unchecked.
 */
#include "tools/tool/trial.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/pictures.h"
#include "host/screenshot.h"

namespace tool {
namespace {

/// A position that is not finite stays so, and looking in every frame would take most of the time.
constexpr int kFramesBetweenLooks = 10;

void RequireFinite(const Object& object) {
  const engine::Affine& place = object.LocalToParent();
  // An infinity or NaN in any part survives the additions, so one test of the sum covers them all.
  const Vec2 sum = place.origin + place.xAxis + place.yAxis + object.Size();
  if (!std::isfinite(sum.x + sum.y + object.LocalPosition().z)) {
    throw Failure(fmt::format("the placement of '{}' is not finite", object.Path()));
  }
  for (const auto& child : object.ChildNodes()) {
    if (child->IsActive()) RequireFinite(*child);
  }
}

}  // namespace

Trial::Trial(Game toPlay) : game(std::move(toPlay)) {
  game.options.logSink = [this, sink = game.options.logSink](const engine::LogEntry& entry) {
    if (sink) sink(entry);
    if (!fault && IsFault(entry)) fault.emplace(entry.message, host ? Scenes::Active().name : "starting or quitting");
  };
}

void Trial::Launch() {
  if (host) {
    // Time and seed are taken while the old app still runs, so that the next launch carries on
    // from them.
    game.options.wallStart = Time::WallNow();
    game.options.seed = engine::Random::Get().Next();
    Quit();
  }
  host.emplace(game.registry, game.options);
  // Subscribed before Start, so that the first scene is counted too.
  sceneLoaded = Scenes::Loaded().Subscribe([this](const engine::SceneInfo& loaded, engine::LoadMode) {
    Log::Info("[Trial] {} opens at {:.1f} s", loaded.name, Seconds());
    ++visits;
    if (std::ranges::count(visited, loaded.name) == 0) visited.push_back(loaded.name);
  });
  App().Start(Scenes::All().at(0).name);
  ThrowFault();
}

void Trial::Quit() {
  // Goes first, as closing the app may log the very fault that is thrown next.
  Abandon();
  ThrowFault();
}

void Trial::Abandon() {
  sceneLoaded = {};
  host.reset();
}

void Trial::Step() {
  host->Step();
  ThrowFault();
  if (++frames % kFramesBetweenLooks == 0) RequireFinite(Object::Stage());
  if (afterFrame) afterFrame();
}

void Trial::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Trial::WaitUntil(const std::function<bool()>& done, double limitSeconds) {
  // `done` is asked before the first step and again after the last; a limit of 0 takes no step.
  for (auto framesLeft = std::lround(limitSeconds * Time::kStepsPerSecond); !done(); --framesLeft) {
    if (framesLeft <= 0) return false;
    Step();
  }
  return true;
}

// The fault stays set and would be thrown again, which is why Judge ends a failed game with
// Abandon and not Quit.
void Trial::ThrowFault() {
  if (fault) throw *fault;
}

Verdict Judge(Trial& trial, const std::function<void()>& play, const std::string& picture) {
  try {
    play();
    trial.Quit();
    return {};
  } catch (const Failure& failure) {
    Verdict verdict{failure.what(), failure.scene};
    // After a fault on quitting the app is already gone, and there is no screen to capture.
    if (!trial.IsRunning()) return verdict;
    if (const auto pixels = picture.empty() ? std::nullopt : engine::PictureDevice::Get().CaptureScreen()) {
      host::SavePng(*pixels, picture);
      verdict.picture = picture;
    }
    trial.Abandon();
    return verdict;
  }
}

}  // namespace tool

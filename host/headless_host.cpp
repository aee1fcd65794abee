/*
 * Drives the app frame by frame and turns seconds, touches and the back key into frames. Frames
 * run through Step, and each input call feeds one event and then steps, so that the app meets it
 * in a frame of its own before the next event comes. Tap and Drag are chains of these calls.
 */
#include "host/headless_host.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "host/pictures.h"

namespace host {
namespace {

// Rounds, as a product can fall just short of a whole number: 0.29 * 100 gives 28.999..., which a
// plain cast would cut to 28.
int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds * engine::Time::kStepsPerSecond)); }

// Stage positions count from the middle of the screen, so (0, 0) lands at half its size.
void Feed(engine::TouchPhase phase, engine::Vec2 stage, int finger) {
  engine::Input::Feed({phase, engine::Screen::Size() / 2.F + stage * engine::Screen::PixelsPerStageUnit(), finger});
}

engine::AppOptions WithPictures(engine::AppOptions options) {
  if (!options.pictures) options.pictures = std::make_shared<Pictures>();
  return options;
}

}  // namespace

HeadlessHost::HeadlessHost(engine::Registry registry, engine::AppOptions options)
    : app(std::move(registry), WithPictures(std::move(options))) {}

void HeadlessHost::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) app.Step();
}

void HeadlessHost::Run(double seconds) { Step(FramesIn(seconds)); }

bool HeadlessHost::RunUntil(const std::function<bool()>& done, double limitSeconds) {
  // The condition is asked before the limit, so a limit of three frames asks four times and steps
  // three times.
  for (int framesLeft = FramesIn(limitSeconds); !done(); --framesLeft) {
    if (framesLeft <= 0) return false;
    Step();
  }
  return true;
}

void HeadlessHost::Background(double seconds) {
  app.SetFocused(false);
  app.SetPaused(true);
  // The time passes while the app is paused, and no frame is stepped here.
  app.SkipRealTime(seconds);
  app.SetPaused(false);
  app.SetFocused(true);
}

void HeadlessHost::Press(engine::Vec2 stage, int finger) {
  Feed(engine::TouchPhase::Down, stage, finger);
  Step();
}

void HeadlessHost::MoveTo(engine::Vec2 stage, int finger) {
  Feed(engine::TouchPhase::Move, stage, finger);
  Step();
}

void HeadlessHost::Release(engine::Vec2 stage, int finger) {
  Feed(engine::TouchPhase::Up, stage, finger);
  Step();
}

void HeadlessHost::Tap(engine::Vec2 stage) {
  Press(stage);
  Release(stage);
}

void HeadlessHost::Drag(engine::Vec2 from, engine::Vec2 to, int frames) {
  Press(from);
  for (int frame = 1; frame <= frames; ++frame) {
    // Starts at 1, as Press was already at the start; the last fraction is 1, which is the end
    // itself.
    MoveTo(engine::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
  }
  Release(to);
}

void HeadlessHost::PressBack() {
  engine::Input::FeedBack();
  Step();
}

engine::Vec2 HeadlessHost::StagePosition(const engine::ObjectRef& object) {
  return object->WorldBounds().Centre() * engine::kStageUnitsPerWorldUnit;
}

}  // namespace host

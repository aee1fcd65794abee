#include "host/headless_host.h"

#include "engine/core/time.h"

namespace host {
namespace {

int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds * engine::Time::kStepsPerSecond)); }

}  // namespace

HeadlessHost::HeadlessHost(engine::Registry registry, engine::AppOptions options)
    : app(std::move(registry), std::move(options)) {}

void HeadlessHost::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) app.Step();
}

void HeadlessHost::Run(double seconds) { Step(FramesIn(seconds)); }

bool HeadlessHost::RunUntil(const std::function<bool()>& done, double limitSeconds) {
  for (int framesLeft = FramesIn(limitSeconds); !done(); --framesLeft) {
    if (framesLeft <= 0) return false;
    Step();
  }
  return true;
}

void HeadlessHost::Background(double seconds) {
  app.SetFocused(false);
  app.SetPaused(true);
  app.SkipRealTime(seconds);
  app.SetPaused(false);
  app.SetFocused(true);
}

engine::Vec2 HeadlessHost::StagePosition(const engine::ObjectRef& object) {
  return object->WorldBounds().Centre() * engine::kStageUnitsPerWorldUnit;
}

}  // namespace host

/*
 * Moves the clocks on by one fixed step a tick, then runs the posted actions that are due; the
 * functions in Time read and set that same Clock.
 */
#include "engine/core/time.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace engine {

void Clock::Tick() {
  // In double, since the rounding of the float kStep would add up in the running sums.
  constexpr double kExactStep = 1.0 / Time::kStepsPerSecond;
  ++frame;
  delta = Time::kStep * scale;
  now += kExactStep * scale;
  realNow += kExactStep;
  // Last, so that actions see the new frame's times.
  posted.RunDue(realNow, [](const std::function<void()>& action, double) { Guarded(action); });
}

namespace Time {

float Delta() { return Clock::Get().delta; }
double Now() { return Clock::Get().now; }
double RealNow() { return Clock::Get().realNow; }

double WallNow() {
  const Clock& clock = Clock::Get();
  return clock.wallClock ? clock.wallClock() : clock.wallStart + clock.realNow;
}

int UtcOffset() { return Clock::Get().utcOffset; }
int64_t Frame() { return Clock::Get().frame; }
float Scale() { return Clock::Get().scale; }
// Negative and NaN scales become 0.
void SetScale(float scale) { Clock::Get().scale = scale > 0 ? scale : 0; }

void Post(double realSeconds, std::function<void()> action) {
  Clock& clock = Clock::Get();
  clock.posted.Add(clock.realNow + std::max(0.0, realSeconds), std::move(action));
}

}  // namespace Time
}  // namespace engine

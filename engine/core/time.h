// The running app's clocks: game time (scaled), real time and the wall clock. All are in seconds.
#pragma once

#include <cstdint>
#include <functional>

namespace engine::Time {

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStep = 1.F / kStepsPerSecond;

/// This frame's game time step: kStep times the scale.
float Delta();
/// This frame's real time step: always kStep.
constexpr float RealDelta() { return kStep; }

/// Game time since the app started.
double Now();
/// Real time since the app started; it includes stalls and time in the background.
double RealNow();
/// Since 1970-01-01 UTC.
double WallNow();
/// Local time minus UTC.
int UtcOffset();

int64_t Frame();

/// 0 pauses game time. A change shows in Delta() from the next frame.
float Scale();
void SetScale(float scale);

/// True once `now` has reached `due`, forgiving the rounding of a float duration.
constexpr bool Reached(double now, double due) { return now + 1e-4 >= due; }

/// Runs `action` at the start of a later frame, once `realSeconds` have passed; in order of due time, then of posting.
/// For code that is not a component: nothing cancels it, so it must hold what it uses weakly.
void Post(double realSeconds, std::function<void()> action);

}  // namespace engine::Time

// The state behind engine::Time, which App drives.
#pragma once

#include "engine/core/agenda.h"
#include "engine/core/run_state.h"

namespace engine {

struct Clock : RunState<Clock> {
  /// Moves on by one frame and runs what was posted for it.
  void Tick();

  int64_t frame = 0;
  double now = 0, realNow = 0;
  float scale = 1, delta = Time::kStep;

  std::function<double()> wallClock;
  double wallStart = 0;
  int utcOffset = 0;

  Agenda<std::function<void()>> posted;
};

}  // namespace engine

// Turns the display's uneven time into the game's fixed steps.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/time.h"

namespace host {

class FramePacer {
 public:
  static constexpr int kMaxCatchUp = 4;

  struct Due {
    int steps;
    double skippedSeconds;  ///< Of a stall that is too long to catch up with.
  };

  Due After(double seconds) {
    owed += seconds * engine::Time::kStepsPerSecond;
    // One step is taken for anything from kLeast to 2 - kLeast owed. So a 60 Hz display with some jitter gets one step
    // for each picture, instead of none and then two.
    const double whole = owed < kLeast ? 0 : std::max(1.0, std::floor(owed + kLeast));
    // The first picture is shown at once: the game starts that much ahead of the clock, and the next are as ever.
    if (!std::exchange(started, true) && whole == 0) {
      owed = 0;
      return {1, 0};
    }
    owed -= whole;
    const double taken = std::min<double>(whole, kMaxCatchUp);
    return {static_cast<int>(taken), (whole - taken) / engine::Time::kStepsPerSecond};
  }

  double SecondsToNextStep() const { return std::max(0.0, kLeast - owed) / engine::Time::kStepsPerSecond; }

 private:
  static constexpr double kLeast = 0.25;
  double owed = 0;  ///< In steps.
  bool started = false;
};

}  // namespace host

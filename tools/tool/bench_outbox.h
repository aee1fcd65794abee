// How the ad-revenue outbox copes with a backlog: the game starts with that many records waiting and sends them while
// it goes on playing.
#pragma once

#include "tools/tool/bench_device.h"
#include "tools/tool/game.h"

namespace tool {

struct OutboxCosts {
  int records = 0;
  double firstReportMs = 0;  ///< The run's first paid event, which starts reading the backlog beside the frames.
  double openedMs = 0;       ///< From that event until the frames have the backlog.
  int added = 0, sent = 0, frames = 0;
  double seconds = 0, medianFrameMs = 0, longestFrameMs = 0, medianAddMs = 0;
};

/// Starts with `records` waiting and steps until they are sent, or for `limitSeconds` of the machine's time.
OutboxCosts MeasureOutbox(Game game, int records, double limitSeconds);

}  // namespace tool

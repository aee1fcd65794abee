// Where the running app's log entries go.
#pragma once

#include "engine/core/event.h"
#include "engine/core/run_state.h"

namespace engine {

struct LogState : RunState<LogState> {
  std::function<void(const LogEntry&)> sink;
  Event<const LogEntry&> listeners;
  bool notifying = false;
};

}  // namespace engine

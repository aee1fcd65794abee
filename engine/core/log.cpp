/*
 * Passes log entries to the running app's sink and then to its listeners; with no app running,
 * errors and exceptions go to stderr and lesser levels are dropped.
 */
#include "engine/core/log.h"

#include <exception>

#include "engine/content/node.h"
#include "engine/core/log_state.h"
#include "engine/core/run.h"

namespace engine::Log {

void Write(LogLevel level, std::string_view message) {
  if (!detail::IsRunning()) {
    if (level >= LogLevel::Error) fmt::print(stderr, "{}\n", message);
    return;
  }
  LogState& state = LogState::Get();
  const LogEntry entry{level, std::string(message)};
  if (state.sink) state.sink(entry);
  // Reached when a listener logs, or throws and Raise logs that: the sink has the entry, and
  // returning here prevents endless recursion.
  if (state.notifying) return;
  state.notifying = true;
  state.listeners.Raise(entry);
  state.notifying = false;
}

void CaughtException(std::string_view where) {
  std::string what;
  try {
    // Rethrows the exception being handled to sort it by type; with none active, this would
    // terminate the program.
    throw;
  } catch (const std::exception& exception) {
    what = exception.what();
  } catch (const ContentError& error) {
    what = error.ToString();
  } catch (...) {
    what = "Unknown exception";
  }
  Write(LogLevel::Exception, where.empty() ? what : fmt::format("{}: {}", where, what));
}

Subscription Subscribe(std::function<void(const LogEntry&)> listener) {
  return LogState::Get().listeners.Subscribe(std::move(listener));
}

}  // namespace engine::Log

// The running app's log.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Subscription;

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
  LogLevel level;
  std::string message;
};

namespace Log {

void Write(LogLevel level, std::string_view message);

inline void Info(std::string_view message) { Write(LogLevel::Info, message); }
inline void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
inline void Error(std::string_view message) { Write(LogLevel::Error, message); }

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

/// Inside a catch block: writes what was caught as an Exception entry, after `where` when that is given.
void CaughtException(std::string_view where = {});

/// Hears every entry. What a listener logs itself reaches only the app's sink, so listeners cannot recurse.
Subscription Subscribe(std::function<void(const LogEntry&)> listener);

}  // namespace Log

/// Runs `action`; an exception is logged and goes no further.
template <class Action>
void Guarded(Action&& action) {
  try {
    action();
  } catch (...) {
    Log::CaughtException();
  }
}

}  // namespace engine

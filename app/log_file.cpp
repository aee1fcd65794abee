/*
 * Writes each log entry as one line under its level's name. Errors go to the terminal unless they
 * repeat the last one shown, and every line goes to a bounded file.
 */
#include "app/log_file.h"

#include <fmt/chrono.h>

#include <iostream>
#include <utility>

#include "engine/storage/files.h"

namespace app {

void LogFile::operator()(const engine::LogEntry& entry) {
  // Indexed by the number of the entry's level, so the order must follow that of LogLevel.
  constexpr const char* kLevels[] = {"info", "warning", "error", "exception"};
  constexpr size_t kMaxMessageBytes = 8192;
  const std::string line =
      fmt::format("{}: {}\n", kLevels[static_cast<int>(entry.level)], entry.message.substr(0, kMaxMessageBytes));
  // A fault in a frame hook would otherwise fill the terminal sixty times a second.
  if (entry.level >= engine::LogLevel::Error && std::exchange(lastShown, line) != line) std::cerr << line;

  // The time is added after the check for repeats, which would otherwise take the same error a
  // second later for a new one.
  const std::string stamped = fmt::format("{:%F %T} {}", fmt::localtime(std::time(nullptr)), line);
  const std::error_code error = engine::Files::AppendBounded(folder + "/simmora.log", stamped, kMaxBytes);
  if (error && !std::exchange(warned, true)) {
    std::cerr << fmt::format("warning: cannot write to {} ({}); progress will not be kept\n", folder, error.message());
  }
}

}  // namespace app

// Where a player's log goes: all of it to a bounded file in the data folder, and errors to the terminal too.
#pragma once

#include <string>

#include "engine/core/log.h"

namespace app {

class LogFile {
 public:
  /// The file before the present one is kept too, as "simmora.log.1".
  static constexpr size_t kMaxBytes = 1 << 20;

  explicit LogFile(std::string dataFolder) : folder(std::move(dataFolder)) {}

  /// When the folder is unwritable, says so on the terminal once.
  void operator()(const engine::LogEntry& entry);

 private:
  std::string folder;
  std::string lastShown;
  bool warned = false;
};

}  // namespace app

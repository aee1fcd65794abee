/*
 * Gives the commands their shared checks of names and log entries, and a data folder that lasts as
 * long as the object that made it.
 */
#include "tools/tool/game.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/strings.h"

namespace tool {

void RequireKnown(std::string_view what, const std::string& name, const std::vector<std::string>& valid) {
  if (std::ranges::count(valid, name) > 0) return;
  throw BadArgument(fmt::format("There is no {} '{}'; the nearest is '{}'", what, name, engine::Nearest(name, valid)));
}

ScratchFolder::ScratchFolder(std::string& path) {
  if (!path.empty()) return;
  made = std::filesystem::temp_directory_path() / "simmora-tool-XXXXXX";
  // mkdtemp writes the real name over the X's in place, so `made` holds it afterwards. A path
  // given by the caller leaves `made` empty, and the destructor then deletes nothing.
  if (!mkdtemp(made.data())) throw std::runtime_error("Cannot make the folder " + made);
  path = made;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  if (!made.empty()) std::filesystem::remove_all(made, ignored);
}

bool IsFault(const engine::LogEntry& entry) {
  return entry.level >= engine::LogLevel::Error || entry.message.starts_with(engine::Object::kUnansweredCall);
}

}  // namespace tool

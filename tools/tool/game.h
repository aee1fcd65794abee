// What every command of the tool runs, and the folder in which it keeps its data.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/app.h"

namespace tool {

struct Game {
  engine::Registry registry;
  engine::AppOptions options;
};

/// A name on the command line that means nothing.
struct BadArgument : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Throws a BadArgument with the nearest valid name, unless `name` is one of `valid`.
void RequireKnown(std::string_view what, const std::string& name, const std::vector<std::string>& valid);

/// Fills an empty `path` with that of a fresh folder, which is removed with this object.
class ScratchFolder {
 public:
  explicit ScratchFolder(std::string& path);
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

 private:
  std::string made;
};

/// What no run may leave in its log: an error, an exception, or a call by name that nobody answers.
bool IsFault(const engine::LogEntry& entry);

}  // namespace tool

// What reading a content file turned up besides its objects: its errors, and what it uses.
#pragma once

#include <algorithm>
#include <set>

#include "engine/content/node.h"

namespace engine {

struct Findings {
  struct Mention {
    /// "sprite", "sound", "scene", "component", "template" (by its file), or "instance": a template, by its name, that
    /// is instantiated at run time.
    std::string kind;
    std::string name;
    auto operator<=>(const Mention&) const = default;
  };

  /// Runs one piece of the reading. Its error is noted, and the rest of the file can still be checked.
  template <class Action>
  void Attempt(Action&& action) {
    try {
      action();
    } catch (ContentError& error) {
      if (std::ranges::find(errors, error) == errors.end()) errors.push_back(std::move(error));
    }
  }

  /// True when there were any.
  bool LogErrors() const;

  std::vector<ContentError> errors;
  std::set<Mention> mentions;
};

}  // namespace engine

// Reads all of the content with the game's own loader.
#pragma once

#include "engine/content/node.h"
#include "tools/tool/game.h"

namespace tool {

struct CheckReport {
  std::vector<engine::ContentError> errors;
  /// Scenes that nothing leads to, and sprites, sounds and templates that nothing uses.
  std::vector<engine::ContentError> warnings;
  std::string summary;  ///< How much was read.
};

CheckReport Check(Game game);

}  // namespace tool

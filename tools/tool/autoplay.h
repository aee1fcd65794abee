// Has a child play one recipe, from the start of the app through the recipe's card and scenes back to the menu.
#pragma once

#include "tools/tool/trial.h"

namespace tool {

struct AutoplayOptions {
  float clumsy = 0.3F;
  bool copies = false;         ///< The child copies only what the cues show.
  std::string shots;           ///< The folder for the album; empty for none.
  std::string failurePicture;  ///< A file; empty for none.
  std::function<void()> afterFrame;
};

Verdict Autoplay(const Game& game, const std::string& recipe, const AutoplayOptions& options);

}  // namespace tool

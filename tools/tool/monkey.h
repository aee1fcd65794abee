// Does anything anywhere. After each spell of mischief a careful child must be able to play on into another scene,
// which shows that the game was not left paused, covered or deaf.
#pragma once

#include "tools/tool/trial.h"

namespace tool {

/// `failurePicture` is a file; empty for none.
Verdict Monkey(const Game& game, double minutes, const std::string& failurePicture);

}  // namespace tool

// Puts the layers together into the game.
#pragma once

#include <string>

#include "engine/content/registry.h"
#include "platform/local/local_platform.h"

namespace app {

struct GameOptions {
  platform::local::Options platform;
  std::string promoServer;  ///< Host of the promotion feed and the house ads; empty for none.
};

/// Every layer's components, settings and start-up hooks, on the local platform.
engine::Registry MakeRegistry(const GameOptions& options = {});

}  // namespace app

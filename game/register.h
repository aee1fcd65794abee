// Makes the game known to an app: its components and start-up hooks.
#pragma once

#include "engine/scene/fwd.h"

void RegisterGame(engine::Registry& registry);

// Makes the lock keepers and the dress-up screens known to scenes.
#pragma once

#include "engine/scene/fwd.h"

void RegisterRewards(engine::Registry& registry);

// Makes the steak step known to scenes.
#pragma once

#include "engine/scene/fwd.h"

void RegisterSteak(engine::Registry& registry);

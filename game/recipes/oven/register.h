// Makes the oven, cutting and potato steps known to scenes.
#pragma once

#include "engine/scene/fwd.h"

void RegisterOvenSteps(engine::Registry& registry);

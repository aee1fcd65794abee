// Makes the recipe tiles, the dish rebuilders and the recipe book known to scenes.
#pragma once

#include "engine/scene/fwd.h"

void RegisterMenu(engine::Registry& registry);

// Makes the controllers of the fast-food meal known to scenes.
#pragma once

#include "engine/scene/fwd.h"

void RegisterMeal(engine::Registry& registry);

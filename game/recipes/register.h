// Makes the recipes' step controllers known to scenes.
#pragma once

#include "engine/scene/fwd.h"

void RegisterRecipes(engine::Registry& registry);

// Makes the cupcakes' controller known to scenes.
#pragma once

#include "engine/scene/fwd.h"

void RegisterCupcakes(engine::Registry& registry);

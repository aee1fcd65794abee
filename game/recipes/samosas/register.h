// Makes the samosa steps known to scenes.
#pragma once

#include "engine/scene/fwd.h"

void RegisterSamosas(engine::Registry& registry);

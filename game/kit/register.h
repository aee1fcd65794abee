// Makes the objectives, reactions and small behaviours known to scenes.
#pragma once

#include "engine/scene/fwd.h"

void RegisterKit(engine::Registry& registry);

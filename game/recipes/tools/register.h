// Makes the step tools known to scenes.
#pragma once

#include "engine/scene/fwd.h"

void RegisterStepTools(engine::Registry& registry);

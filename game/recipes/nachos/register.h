// Makes the nachos step known to scenes.
#pragma once

#include "engine/scene/fwd.h"

void RegisterNachos(engine::Registry& registry);

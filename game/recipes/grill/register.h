// Makes the steps of the grilled chicken and the grilled cheese known to scenes.
#pragma once

#include "engine/scene/fwd.h"

void RegisterGrill(engine::Registry& registry);

// Makes the interface components known to scenes.
#pragma once

#include "engine/scene/fwd.h"

namespace engine {

void RegisterUi(Registry& registry);

}  // namespace engine

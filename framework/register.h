// Makes the framework known to an app: its components, settings and start-up hooks.
#pragma once

#include "engine/scene/fwd.h"

namespace Kestrova {

void RegisterFramework(engine::Registry& registry);

}  // namespace Kestrova

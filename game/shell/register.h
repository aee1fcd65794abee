// Makes the app shell known to an app: its components and start-up hooks.
#pragma once

#include "engine/scene/fwd.h"

void RegisterShell(engine::Registry& registry);

// Makes the fried chicken's steps known to scenes.
#pragma once

#include "engine/scene/fwd.h"

void RegisterChicken(engine::Registry& registry);

// Makes the fish, fries and frying controllers known to scenes.
#pragma once

#include "engine/scene/fwd.h"

void RegisterFrying(engine::Registry& registry);

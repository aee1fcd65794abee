// Makes the ingredient sequencers known to scenes.
#pragma once

#include "engine/scene/fwd.h"

void RegisterSequencers(engine::Registry& registry);

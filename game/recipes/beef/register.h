// Makes the beef and bun controllers known to scenes.
#pragma once

#include "engine/scene/fwd.h"

void RegisterBeef(engine::Registry& registry);

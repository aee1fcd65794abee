// Makes toppings, sauces, adders and savers known to scenes.
#pragma once

#include "engine/scene/fwd.h"

void RegisterDish(engine::Registry& registry);

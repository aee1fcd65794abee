/*
 * Adds a single type; another cupcake controller would join this argument list.
 */
#include "game/recipes/cupcakes/register.h"

#include "engine/content/registry.h"
#include "game/recipes/cupcakes/change_mold.h"

void RegisterCupcakes(Registry& registry) { registry.Add<ChangeMold>(); }

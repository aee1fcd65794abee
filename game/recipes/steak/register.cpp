/*
 * Hands the Steak component type to the registry in one call.
 */
#include "game/recipes/steak/register.h"

#include "engine/content/registry.h"
#include "game/recipes/steak/steak.h"

void RegisterSteak(Registry& registry) { registry.Add<Steak>(); }

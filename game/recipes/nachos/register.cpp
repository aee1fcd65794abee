/*
 * Adds the recipe's single controller to the registry it is given.
 */
#include "game/recipes/nachos/register.h"

#include "engine/content/registry.h"
#include "game/recipes/nachos/nachos_prepare.h"

void RegisterNachos(Registry& registry) { registry.Add<NachosPrepare>(); }

/*
 * Adds the three grill components to the registry in one call, CompleteReaction included.
 */
#include "game/recipes/grill/register.h"

#include "engine/content/registry.h"
#include "game/recipes/grill/grill_chicken_manager.h"
#include "game/recipes/grill/grilled_cheese_cut.h"

void RegisterGrill(Registry& registry) { registry.Add<GrillChickenManager, GrilledCheeseCut, CompleteReaction>(); }

/*
 * Hands five step classes to the registry in one call; a new one needs its include and a place in
 * the list.
 */
#include "game/recipes/oven/register.h"

#include "engine/content/registry.h"
#include "game/recipes/oven/oven_bake.h"
#include "game/recipes/oven/pallea_cut.h"
#include "game/recipes/oven/pie_cut.h"
#include "game/recipes/oven/potato_steps.h"

void RegisterOvenSteps(Registry& registry) { registry.Add<OvenBake, PalleaCut, PieCut, PotatocutSF, PotatoMachine>(); }

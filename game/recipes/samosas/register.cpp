/*
 * Registers the frying step and the rolling step, with one call for each.
 */
#include "game/recipes/samosas/register.h"

#include "engine/content/registry.h"
#include "game/recipes/samosas/samosa_fry.h"
#include "game/recipes/samosas/samose_roll.h"

void RegisterSamosas(Registry& registry) {
  registry.Add<SamosaFry>();
  registry.Add<SamoseRoll>();
}

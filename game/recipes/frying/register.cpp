/*
 * Passes six controller types to the registry in one call; a further controller needs its header
 * here and a place in that list.
 */
#include "game/recipes/frying/register.h"

#include "engine/content/registry.h"
#include "game/recipes/frying/fish_final.h"
#include "game/recipes/frying/fish_fry_manager.h"
#include "game/recipes/frying/fish_manager.h"
#include "game/recipes/frying/fries.h"
#include "game/recipes/frying/fry_manager.h"
#include "game/recipes/frying/fry_meat.h"

void RegisterFrying(Registry& registry) {
  registry.Add<FishManager, FishFryManager, FishFinal, Fries, FryManager, FryMeat>();
}

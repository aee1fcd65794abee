/*
 * Names the four step types in one Add call, so this list must grow with each new step.
 */
#include "game/recipes/chicken/register.h"

#include "engine/content/registry.h"
#include "game/recipes/chicken/chicken_coating.h"
#include "game/recipes/chicken/chicken_cutting.h"
#include "game/recipes/chicken/chicken_frying.h"
#include "game/recipes/chicken/chicken_plating.h"

void RegisterChicken(Registry& registry) {
  registry.Add<chickenManager_brek, chickenMix_brek, Chicfry, chickendecoration>();
}

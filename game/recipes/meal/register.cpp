#include "game/recipes/meal/register.h"

#include "engine/content/registry.h"
#include "game/recipes/meal/extras.h"
#include "game/recipes/meal/hub.h"
#include "game/recipes/meal/knife_walk.h"

void RegisterMeal(Registry& registry) {
  // In a scene, only a capitalised key is a component.
  registry.AddAs<cook::LevelReset>("Cook");
  registry.AddAs<drag>("Drag");
  registry.Add<StrokeArea, ServedSides, Mainmenu, Selection, Final>();
}

#include "game/recipes/meal/register.h"

#include "engine/content/registry.h"
#include "game/recipes/meal/burger_base.h"
#include "game/recipes/meal/burger_meal.h"
#include "game/recipes/meal/burger_toppings.h"
#include "game/recipes/meal/cold_drink.h"
#include "game/recipes/meal/extras.h"
#include "game/recipes/meal/hub.h"
#include "game/recipes/meal/knife_walk.h"
#include "game/recipes/meal/meal_fries.h"

void RegisterMeal(Registry& registry) {
  registry.AddAs<cook::LevelReset>("cook");
  registry.Add<drag, StrokeArea, ServedSides, Mainmenu, Selection, Final>();
  registry.Add<B1, B2, B3, B4, B5, C1, F1, F2, F3, ChosenPlate, Pile, WhileUsable>();
}

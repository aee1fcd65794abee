/*
 * Hands the controllers of the whole meal to the registry: the burger with its sides, the donut,
 * the soup, the spaghetti, the hub and the final table.
 */
#include "game/recipes/meal/register.h"

#include "engine/content/registry.h"
#include "game/recipes/meal/burger_base.h"
#include "game/recipes/meal/burger_meal.h"
#include "game/recipes/meal/burger_toppings.h"
#include "game/recipes/meal/chicken_cut.h"
#include "game/recipes/meal/cold_drink.h"
#include "game/recipes/meal/cut_lines.h"
#include "game/recipes/meal/donut_decoration.h"
#include "game/recipes/meal/donut_dough.h"
#include "game/recipes/meal/extras.h"
#include "game/recipes/meal/hub.h"
#include "game/recipes/meal/knife_walk.h"
#include "game/recipes/meal/meal_fries.h"
#include "game/recipes/meal/soup.h"
#include "game/recipes/meal/spaghetti_pot.h"

void RegisterMeal(Registry& registry) {
  // The name is spelled out because it differs from the class's; changing it would break the
  // scenes that use it.
  registry.AddAs<cook::LevelReset>("cook");
  registry.Add<drag, StrokeArea, CutLines, ServedSides, Mainmenu, Selection, Final>();
  registry.Add<B1, B2, B3, B4, B5, C1, F1, F2, F3, ChosenPlate, Pile, WhileUsable>();
  registry.Add<D1, D2, D3, D4, StayOnDish, S1, S2, S3, Spaghetticut, Spaghetticook>();
}

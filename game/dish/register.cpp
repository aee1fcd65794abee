/*
 * Lists the dish components by type, grouped as toppings, adders, sauces, cooking, decorations and
 * savers.
 */
#include "game/dish/register.h"

#include "engine/content/registry.h"
#include "game/dish/adders.h"
#include "game/dish/cooking.h"
#include "game/dish/decorations.h"
#include "game/dish/sauces.h"
#include "game/dish/savers.h"

// A new dish component that scenes should use has to be added to one of these lists.
void RegisterDish(Registry& registry) {
  registry.Add<Topping, ToppingSpawner, RemoveFromEasterToppings, RemoveFromOmelette>();
  registry.Add<AddToBonbons, AddToBreakfast, AddToChristmasHam, AddToCroissants, AddToCupcake, AddToEasterToppings,
               AddToFishSticks, AddToGrilledCheeseSandwich, AddToMacaroni, AddToOmelette, AddToPancakes, AddToPasta,
               AddToPokebowl, AddToTacos, AddToWaffles>();
  // SauceLayer and SpagSauseBase are left out because they leave Choice pure, so neither can be
  // created.
  registry.Add<Sauce, SpagSauce, MacaroniSause, PancakeSaus, WafflesSaus>();
  registry.Add<Cooking, CookGroup, CookOmeletteToppings, PizzaState>();
  registry.Add<Spawner, Item, Storage, Cake, IceCream, Milkshake>();
  // DishSaver is likewise abstract; its concrete savers are listed instead.
  registry.Add<Bonbons, Breakfast, ChristmasHam, Croissants, Cupcake, EasterToppings, FishSticks, GrilledCheeseSandwich,
               NoodlesAndTea, Omelettes, Pancakes, Pokebowl, PumkinPie, Tacos, Turkey, Waffles>();
  registry.Add<SushiTopping, SushiSlots, Sushi, HotdogPersistance, HotdogStart>();
}

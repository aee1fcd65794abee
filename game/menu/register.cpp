/*
 * Adds the menu's component classes to the registry, grouped by role: tiles, dish rebuilders,
 * their helpers, and the rest of the menu. Shared bases and templates such as RecipeTile and
 * TileFor are left out, since the concrete classes stand for them. A new component needs its
 * header included above and its name in one of these lists.
 */
#include "game/menu/register.h"

#include "engine/content/registry.h"
#include "game/menu/badges.h"
#include "game/menu/book.h"
#include "game/menu/finished_recipes.h"
#include "game/menu/rebuilders.h"
#include "game/menu/recipe_shelf.h"
#include "game/menu/tiles.h"

void RegisterMenu(Registry& registry) {
  registry.Add<BonbonsMenu, ChristmasHamMenu, CroissantsMenu, EasterMenu, FishSticksMenu, GrilledCheeseSandwichMenu,
               MainMenuBreakfast, MainMenuCupcake, MainMenuMacaroni, MainMenuNoodlesAndTea, MainMenuPokebowl,
               MainMenuSpaghetti, MainMenuTacos, OmeletteMenu, PanckagesMenu, PumkinPieMenu, TurkeyMenu, WafflesMenu>();
  // These tiles build on RecipeTile directly and so have no Clicked.
  registry.Add<MainMenuCake, MainMenuHotdog, MainMenuIceCream, MainMenuMilkShake, MainMenuPizza, MainMenuSushi>();
  registry.Add<LoadBonbons, LoadBreakfast, LoadChristmasHam, LoadCroissants, LoadCupcake, LoadEasterToppings,
               LoadFishsticks, LoadGrilledCheeseSandwich, LoadMacaroni, LoadOmelettes, LoadPancakes, LoadPokebowl,
               LoadPumkinPie, LoadSpaghetti, LoadTacos, LoadWaffles>();
  // LoadBonbons drives Mold, which in turn drives BonbonsDecorationsHelper.
  registry.Add<Mold, BonbonsDecorationsHelper, ShowOmeletteToppings>();
  registry.Add<CookingNew, NewRecipe, MyMenuControl, Book, ShowGuide>();
  registry.Add<FinishedTile, RecipeFinish, RecipeShelf>();
}

/*
 * Marks a scene's recipe as finished when its RecipeFinish is enabled, in a map that the tiles
 * read by object name.
 */
#include "game/menu/finished_recipes.h"

#include <map>

#include "game/dish/serving.h"

namespace {

struct FinishedRecipes : RunState<FinishedRecipes> {
  std::map<std::string, bool> byName;
};

}  // namespace

void RecipeFinish::OnEnabled() {
  Serving::Served();
  const std::string recipe = Serving::RecipeOf(Scenes::Active());
  if (!recipe.empty()) FinishedRecipes::Get().byName[recipe] = true;
}

// A name not yet in the map is added as false.
bool& FinishedTile::Done() const { return FinishedRecipes::Get().byName[Owner()->name]; }

#include "game/menu/finished_recipes.h"

#include <map>

#include "engine/core/strings.h"

namespace {

struct FinishedRecipes : RunState<FinishedRecipes> {
  std::map<std::string, bool> byName;
};

}  // namespace

void RecipeFinish::OnEnabled() {
  const std::vector<std::string> steps = engine::Split(Scenes::Active().path, '/');
  if (steps.size() > 2) FinishedRecipes::Get().byName[steps[1]] = true;
}

bool& FinishedTile::Done() const { return FinishedRecipes::Get().byName[Owner()->name]; }

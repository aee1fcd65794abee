#include "game/dish/serving.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/strings.h"
#include "engine/prelude.h"

namespace {

struct Unserved : RunState<Unserved> {
  Unserved() {
    sceneLoads = Scenes::Loaded().Subscribe([this](const engine::SceneInfo& scene, engine::LoadMode mode) {
      if (mode == engine::LoadMode::Single) Enter(Serving::RecipeOf(scene));
    });
  }

  /// Called before the new scene's first frame, so the menu's tiles read the flags as they were put back.
  void Enter(const std::string& next) {
    if (next == recipe) return;
    for (const auto& [done, before] : held) *done = before;
    held.clear();
    recipe = next;
    served = false;
  }

  std::string recipe;  ///< Of the scenes since the last change of recipe.
  bool served = false;
  std::vector<std::pair<bool*, bool>> held;  ///< Each flag saved before the serving, and its value before that.
  Subscription sceneLoads;
};

}  // namespace

std::string Serving::RecipeOf(const engine::SceneInfo& scene) {
  const std::vector<std::string> steps = engine::Split(scene.path, '/');
  return steps.size() > 2 && steps[0] == "Scenes" ? steps[1] : std::string();
}

void Serving::Save(bool& done, const std::function<void()>& save) {
  Unserved& state = Unserved::Get();
  state.Enter(Serving::RecipeOf(Scenes::Active()));
  const bool before = done;
  save();
  if (state.served || state.recipe.empty()) return;
  if (std::ranges::find(state.held, &done, &std::pair<bool*, bool>::first) == state.held.end()) {
    state.held.emplace_back(&done, before);
  }
}

void Serving::Served() {
  Unserved& state = Unserved::Get();
  state.Enter(Serving::RecipeOf(Scenes::Active()));
  state.held.clear();
  state.served = true;
}

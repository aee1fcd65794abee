// When a dish counts as done: once it has been served. A recipe may save its dish earlier, so that its later scenes
// can rebuild it; a child who leaves the recipe's scenes before serving it finds its card as it was.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/scenes.h"

namespace Serving {

/// The folder of the scene's recipe, after which the recipe is named; empty for a scene outside `Scenes/<recipe>/`.
std::string RecipeOf(const engine::SceneInfo& scene);

/// Runs `save`, which raises the dish's `done` flag. Before the active scene's recipe has been served, leaving that
/// recipe's scenes puts the flag back as it was before its first save.
void Save(bool& done, const std::function<void()>& save);

/// The active scene's recipe has been served: what its scenes saved stands, and so does whatever they save after.
void Served();

}  // namespace Serving

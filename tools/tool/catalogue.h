// The running app's scenes, sorted into the shell and the recipes. A recipe is a folder under Scenes/.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scenes.h"

namespace tool {

inline constexpr std::string_view kMenuScene = "Selection";

/// The loading scene, the title, the menu and the like.
bool IsShell(const engine::SceneInfo& scene);

std::vector<std::string> SceneNames();
std::vector<std::string> RecipeIds();
std::vector<std::string> ScenesOf(std::string_view recipe);
/// The one that no other scene of the recipe leads to; in a circle, the first by name.
std::string FirstSceneOf(std::string_view recipe);

}  // namespace tool

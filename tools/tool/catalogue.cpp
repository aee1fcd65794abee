/*
 * Sorts the app's scenes by their paths alone, and finds where a recipe begins from the links
 * between its scenes. Nothing is cached: each call walks Scenes::All() again, and FirstSceneOf
 * also loads the recipe's scene files.
 */
#include "tools/tool/catalogue.h"

#include <set>

#include "engine/content/loader.h"
#include "engine/core/strings.h"

namespace tool {
namespace {

using engine::SceneInfo;
namespace Scenes = engine::Scenes;

/// Empty for a scene of no recipe.
std::string RecipeOf(const SceneInfo& scene) {
  // "Scenes/soup/Cut.yaml" has three steps and gives "soup"; "Scenes/Cut.yaml" has two and gives
  // nothing.
  const std::vector<std::string> steps = engine::Split(scene.path, '/');
  return steps.size() > 2 && !IsShell(scene) ? steps[1] : "";
}

}  // namespace

bool IsShell(const SceneInfo& scene) {
  return scene.path.starts_with("Boot/") || scene.path.starts_with("Scenes/shell/");
}

std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const SceneInfo& scene : Scenes::All()) names.push_back(scene.name);
  return names;
}

std::vector<std::string> RecipeIds() {
  std::set<std::string> ids;
  for (const SceneInfo& scene : Scenes::All()) ids.insert(RecipeOf(scene));
  ids.erase("");
  return {ids.begin(), ids.end()};
}

std::vector<std::string> ScenesOf(std::string_view recipe) {
  std::vector<std::string> names;
  for (const SceneInfo& scene : Scenes::All()) {
    if (RecipeOf(scene) == recipe) names.push_back(scene.name);
  }
  return names;
}

std::string FirstSceneOf(std::string_view recipe) {
  const std::vector<std::string> scenes = ScenesOf(recipe);
  std::vector<std::string> starts = scenes;
  for (const std::string& scene : scenes) {
    for (const auto& [kind, name] : engine::LoadSceneFile(Scenes::Find(scene)->path).mentions) {
      // A scene that leads back to itself may still be the start. With A to B and B to C, only A
      // remains.
      if (kind == "scene" && name != scene) std::erase(starts, name);
    }
  }
  // An unknown recipe has no scenes, so at() throws.
  return (starts.empty() ? scenes : starts).at(0);
}

}  // namespace tool

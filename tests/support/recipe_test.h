// The fixture for playing a recipe's real scenes one after another, and seeing what they show of the child's choices.
#pragma once

#include "engine/ui/image.h"
#include "tests/support/game_test.h"

namespace test {

class RecipeTest : public GameTest {
 protected:
  /// `sheet` is the recipe's sheet of art, whose sprites Shows names.
  explicit RecipeTest(std::string sheet) : sheet(std::move(sheet)) {}

  void Enter(const std::string& scene) {
    Scenes::Load(scene);
    Run(1);
  }
  void Choose(std::string_view choice) {
    Tap(choice);
    Run(0.5);
  }
  /// Whether the object is shown with that sprite of the sheet.
  bool Shows(std::string_view name, const std::string& sprite) const {
    return Shown(name) && Find<engine::Image>(name)->sprite == Content::FindSprite(sheet + "/" + sprite);
  }

 private:
  std::string sheet;
};

}  // namespace test

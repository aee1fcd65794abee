// The fixture for tests that play the fast-food meal's real scenes.
#pragma once

#include "game/kit/cues.h"
#include "game/kit/extension_methods.h"
#include "game/recipes/meal/meal_state.h"
#include "tests/support/game_test.h"

namespace test {

class MealTest : public GameTest {
 protected:
  /// Each tap waits for trays to slide.
  void Taps(std::initializer_list<std::string_view> names) {
    Run(1);
    for (const std::string_view name : names) {
      Tap(name);
      Run(1);
    }
  }
  void Visit(const std::string& scene) {
    Scenes::Load(scene);
    Run(1);
  }

  /// The name of its sprite, or nothing while it or a parent is invisible.
  static std::string Seen(const ObjectRef& object) {
    for (ObjectRef each = object; each; each = each->Parent()) {
      if (ExtensionMethods::getAlpha(each) == 0) return "";
    }
    return ExtensionMethods::GetSprite(object)->name;
  }
  static std::string Seen(std::string_view name) { return Seen(Find(name)); }
};

}  // namespace test

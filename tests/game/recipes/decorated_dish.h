// Dishes that are decorated by hand and served as they were made: moving about their scenes, and what lies on them.
#pragma once

#include "engine/ui/image.h"
#include "tests/game/shell/shell_fixture.h"

namespace test {

class DecoratedDishTest : public test::ShellTest {
 protected:
  /// Where the object of that name stands that is shown now; several steps of a scene may each have one.
  static Vec2 Live(std::string_view name) { return host::HeadlessHost::StagePosition(Object::Find(name)); }
  void Touch(std::string_view name, double seconds = 0.6) {
    host->Tap(Live(name));
    Run(seconds);
  }
  void Leave(std::string_view button, std::string_view scene) {
    ASSERT_TRUE(WaitUntilShown(button));
    Touch(button, 0);
    ASSERT_TRUE(Reaches(scene));
  }
  /// As a tap on its card does, wherever on the shelf that lies.
  void Restart(std::string_view card, std::string_view scene) {
    Find(card)->Send("Click");
    ASSERT_TRUE(Reaches(scene));
  }

  static bool Shows(std::string_view name, const std::string& sprite) {
    return Shown(name) && Find<engine::Image>(name)->sprite == Content::FindSprite(sprite);
  }

  /// What lies in a container: each thing's picture, size and place on the dish.
  using Laid = std::vector<std::tuple<SpriteRef, long, long, long>>;
  static Laid LaidIn(std::string_view container) {
    Laid laid;
    for (const ObjectRef& thing : Find(container)->Children()) {
      laid.emplace_back(thing->Get<engine::Image>()->sprite, std::lround(thing->Size().y * thing->LocalScale().y),
                        std::lround(thing->LocalPosition().x), std::lround(thing->LocalPosition().y));
    }
    return laid;
  }
};

}  // namespace test

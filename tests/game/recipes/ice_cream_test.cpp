// The ice cream, from its sauce and decorations to the table, and round again from its card.

#include "engine/ui/image.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

using engine::Image;

class IceCreamTest : public test::ShellTest {
 protected:
  static Vec2 Live(std::string_view name) { return host::HeadlessHost::StagePosition(Object::Find(name)); }
  void Touch(std::string_view name, double seconds = 1.5) {
    host->Tap(Live(name));
    Run(seconds);
  }
  void Leave(std::string_view button, std::string_view scene) {
    ASSERT_TRUE(WaitUntilShown(button));
    Touch(button, 0);
    ASSERT_TRUE(Reaches(scene));
  }
  static bool Shows(std::string_view name, const std::string& sprite) {
    return Shown(name) && Find<Image>(name)->sprite == Content::FindSprite(sprite);
  }

  /// Each decoration's picture, scale and place on the stage.
  using Laid = std::vector<std::tuple<SpriteRef, float, long, long>>;
  static Laid Decorations() {
    Laid laid;
    for (const ObjectRef& thing : Find("Decorations")->Children()) {
      laid.emplace_back(thing->Get<Image>()->sprite, thing->LocalScale().x, std::lround(thing->LocalPosition().x),
                        std::lround(thing->LocalPosition().y));
    }
    return laid;
  }
  void Decorate() {
    Begin("IceCream3");
    Run(1);
    EXPECT_FALSE(Shown("Sauce") || Shown("Next"));
    Touch("StrawberrySauce");
    ASSERT_TRUE(WaitUntilShown("Cherry"));
    Run(0.5);
    Touch("Cherry", 0.5);
    Drag("Wafer", Vec2{50, 90});
    Run(0.5);
  }
};

TEST_F(IceCreamTest, IsServedAsMadeAtHalfSizeAndTickedOnItsCard) {
  Decorate();
  const Laid made = Decorations();
  ASSERT_EQ(made.size(), 2U);
  for (const auto& [sprite, scale, x, y] : made) EXPECT_FLOAT_EQ(scale, 0.5F);
  EXPECT_NEAR(std::get<2>(made[1]), 50, 1);

  Leave("Next", "IceCream4");
  EXPECT_TRUE(Shows("Sauce", "ice-cream/sauce-strawberry"));
  EXPECT_EQ(Decorations(), made);
  ASSERT_TRUE(WaitUntilShown("Toppers"));
  Run(0.5);
  Touch("Heart", 0.5);
  ASSERT_EQ(Find("Decorations")->ChildCount(), 3);
  EXPECT_FLOAT_EQ(Find("Decorations")->Child(2)->LocalScale().x, 0.5F);

  Leave("Menu", "Selection");
  EXPECT_TRUE(Find("ice-cream/Tick")->IsActive());
  EXPECT_TRUE(Find("ice-cream/Finished")->IsActive());

  Find("ice-cream")->Send("Click");
  ASSERT_TRUE(Reaches("IceCream1"));
  Go("IceCream3");
  EXPECT_FALSE(Shown("Sauce"));
  EXPECT_EQ(Find("Decorations")->ChildCount(), 0);
}

TEST_F(IceCreamTest, LeftAtTheTableBeforeTheMenuButtonIsNotTicked) {
  Decorate();
  Leave("Next", "IceCream4");
  Leave("BarHome", "Selection");
  EXPECT_FALSE(Find("ice-cream/Tick")->IsActive());
}

}  // namespace

// The ice cream, from its sauce and decorations to the table, and round again from its card.

#include "tests/game/recipes/decorated_dish.h"

namespace {

// Lays a cherry and a wafer on the ice cream, then follows them through the later scenes. Decorate
// leaves both tests in IceCream3 with sauce, cherry and wafer in place; the first goes on to the
// Menu button and starts the dish again, while the second leaves the table early by BarHome.
class IceCreamTest : public test::DecoratedDishTest {
 protected:
  void Decorate() {
    Begin("IceCream3");
    Run(1);
    EXPECT_FALSE(Shown("Sauce") || Shown("Next"));
    Touch("StrawberrySauce", 1.5);
    ASSERT_TRUE(WaitUntilShown("Cherry"));
    Run(0.5);
    Touch("Cherry");
    Drag("Wafer", Vec2{50, 90});
    Run(0.5);
  }
};

TEST_F(IceCreamTest, IsServedAsMadeAtHalfSizeAndTickedOnItsCard) {
  Decorate();
  const Laid made = LaidIn("Decorations");
  ASSERT_EQ(made.size(), 2U);
  for (const auto& [sprite, height, x, y] : made) EXPECT_EQ(height, 90);  // Half the mould's 180.
  EXPECT_NEAR(std::get<2>(made[1]), 50, 1);                               // The wafer, where it was let go.

  Leave("Next", "IceCream4");
  EXPECT_TRUE(Shows("Sauce", "ice-cream/sauce-strawberry"));
  EXPECT_EQ(LaidIn("Decorations"), made);
  ASSERT_TRUE(WaitUntilShown("Toppers"));
  Run(0.5);
  Touch("Heart");
  // The cherry and wafer carried over make two, so the heart is the third child, at index 2.
  ASSERT_EQ(Find("Decorations")->ChildCount(), 3);
  EXPECT_EQ(std::get<1>(LaidIn("Decorations")[2]), 90);
  ASSERT_TRUE(WaitUntilShown("Next"));
  Touch("Next");
  EXPECT_FALSE(Shown("Toppers")) << "the sundae is served alone";

  Leave("Menu", "Selection");
  EXPECT_TRUE(Find("ice-cream/Tick")->IsActive());
  EXPECT_TRUE(Find("ice-cream/Finished")->IsActive());

  // Go jumps straight to IceCream3, where nothing has been chosen in this go, so a sauce or
  // decoration found there would be left from the last one.
  Restart("ice-cream", "IceCream1");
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

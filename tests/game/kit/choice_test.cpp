/*
 * Plays a child's drags and taps on a tray item and reads back where things lie and how many the
 * dish holds. The tests share the scene in kDish, where whatever the dish accepts becomes a child
 * of Area/Toppings. Run gives glides and landings time to end before resting places are compared.
 */
#include "tests/game/kit/kit_fixture.h"

namespace test {
namespace {

using ChoiceTest = KitTest;

constexpr const char* kDish = R"(
- use: Sounds
- {name: Hint}
- {name: Next, active: false}
- {use: Toppings, size: [300, 100]}
- use: ToppingChoice
  name: Berry
  at: [-500, 0]
  with: {item: pantry/strawberry, adder: AddToPancakes}
  change: {BerryItem: {Choice: {most: 3}}})";

TEST_F(ChoiceTest, AToppingLandsOnTheDishAndStaysOnIt) {
  Open(kDish);
  Drag("BerryItem", Vec2(0, 250));
  EXPECT_EQ(Find("Area/Toppings")->ChildCount(), 0) << "far from the dish";
  EXPECT_GT(At("BerryItem").y, 150) << "it is seen where it was let go, not gone";
  Run(1);
  EXPECT_THAT(At("BerryItem"), IsAt(-500, 0)) << "and glides back to the tray";
  EXPECT_FALSE(Shown("Next"));

  // Caught on its way back, it still returns to the tray and not to where it was caught.
  Drag("BerryItem", Vec2(0, 250));
  // A tenth of a second leaves the berry in mid-glide, so the next drag picks it up away from its
  // tray.
  Run(0.1F);
  Drag("BerryItem", Vec2(300, 250));
  Run(1);
  EXPECT_THAT(At("BerryItem"), IsAt(-500, 0));

  // The dish is 300 by 100 about the centre, so its rim is at y = 50: a drop at 100 is pulled in,
  // one at 250 was refused.
  Drag("BerryItem", Vec2(0, 100));
  Run(1);
  const ObjectRef berry = Find("Area/Toppings")->Child(0);
  EXPECT_THAT(host->StagePosition(berry), IsAt(0, 50)) << "a near miss lands on the rim";
  EXPECT_TRUE(Shown("Next"));

  host->Drag({0, 50}, {400, 0});
  EXPECT_THAT(host->StagePosition(berry), IsAt(150, 0));
}

TEST_F(ChoiceTest, ThingsDroppedOnOneSpotLieSideBySide) {
  Open(kDish);
  for (int i = 0; i < 3; ++i) Drag("BerryItem", Vec2(20, 10));
  Run(1);
  const ObjectRef toppings = Find("Area/Toppings");
  ASSERT_EQ(toppings->ChildCount(), 3);
  EXPECT_THAT(host->StagePosition(toppings->Child(0)), IsAt(20, 10)) << "the first lies where it was let go";
  for (int a = 0; a < 3; ++a) {
    for (int b = a + 1; b < 3; ++b) {
      EXPECT_GT(engine::Distance2D(host->StagePosition(toppings->Child(a)), host->StagePosition(toppings->Child(b))),
                35)
          << a << " and " << b;
    }
  }
}

TEST_F(ChoiceTest, AThingDroppedCloseByKeepsMostOfAWideOneInSight) {
  Open(kDish);
  // Dropped 45 apart, half a width of 90, the two must end more than 67 apart, so landing has to
  // push the second one at least 22 further.
  Find("Area/ToppingMould")->SetSize({90, 90});
  Drag("BerryItem", Vec2(0, 0));
  Run(1);
  Drag("BerryItem", Vec2(45, 0));
  Run(1);
  const ObjectRef toppings = Find("Area/Toppings");
  ASSERT_EQ(toppings->ChildCount(), 2);
  EXPECT_GT(engine::Distance2D(host->StagePosition(toppings->Child(0)), host->StagePosition(toppings->Child(1))), 67);
}

TEST_F(ChoiceTest, AFullDishTakesNoMore) {
  Open(kDish);
  for (int i = 0; i < 5; ++i) Tap("BerryItem");
  EXPECT_EQ(Find("Area/Toppings")->ChildCount(), 3);
}

}  // namespace
}  // namespace test

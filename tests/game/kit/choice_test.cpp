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
  EXPECT_THAT(At("BerryItem"), IsAt(-500, 0));
  EXPECT_FALSE(Shown("Next"));

  Drag("BerryItem", Vec2(0, 100));
  Run(1);
  const ObjectRef berry = Find("Area/Toppings")->Child(0);
  EXPECT_THAT(host->StagePosition(berry), IsAt(0, 50)) << "a near miss lands on the rim";
  EXPECT_TRUE(Shown("Next"));

  host->Drag({0, 50}, {400, 0});
  EXPECT_THAT(host->StagePosition(berry), IsAt(150, 0));
}

TEST_F(ChoiceTest, AFullDishTakesNoMore) {
  Open(kDish);
  for (int i = 0; i < 5; ++i) Tap("BerryItem");
  EXPECT_EQ(Find("Area/Toppings")->ChildCount(), 3);
}

}  // namespace
}  // namespace test

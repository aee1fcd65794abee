// What the breakfast carries from the plate where it is laid to the table and back to its card on the menu.

#include <string>

#include "engine/ui/image.h"
#include "game/dish/stores.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

using BreakfastTest = test::ShellTest;

TEST_F(BreakfastTest, ServesThePlateAsItWasLaidAndDecoratedAndTicksItsCardUntilItIsTappedAgain) {
  Begin("FullBreakfast");
  Run(1);
  // The trays stay away until the five foods are on the plate.
  EXPECT_FALSE(Shown("Trays"));
  for (const char* food : {"Toast", "Beans", "Bacon", "Sausages", "Egg"}) {
    EXPECT_FALSE(Shown(food)) << food;
    // "LayToast" is the piece to drag and "Toast" its picture on the plate, which stays hidden
    // until the drop.
    Drag(std::string("Lay") + food, "Plate");
    Run(0.5);
    EXPECT_TRUE(Shown(food)) << food;
  }
  ASSERT_TRUE(WaitUntilShown("Trays"));
  Run(1);
  Tap("TomatoItem");
  Run(0.5);
  // The topping is stored as soon as it is chosen, but the dish counts as done only at the table,
  // where the flag is checked once Menu has appeared.
  ASSERT_EQ(BreakfastStorage::Get().Toppings.size(), 1U);
  EXPECT_FALSE(BreakfastStorage::Get().IsInitialized);

  ASSERT_TRUE(WaitUntilShown("Next"));
  Tap("Next");
  ASSERT_TRUE(Reaches("BreakfastServed"));
  const ObjectRef toppings = Find("Toppings");
  ASSERT_EQ(toppings->ChildCount(), 1);
  EXPECT_EQ(toppings->Children().front()->Get<engine::Image>()->sprite, Content::FindSprite("breakfast/tomato-half"));
  for (const char* food : {"Toast", "Beans", "Bacon", "Sausages", "Egg"}) EXPECT_TRUE(Shown(food)) << food;

  ASSERT_TRUE(WaitUntilShown("Menu"));
  EXPECT_TRUE(BreakfastStorage::Get().IsInitialized);
  ASSERT_TRUE(BackToATickedCard("breakfast"));

  // Choosing the ticked card clears both toppings and flag before the first scene opens.
  ASSERT_TRUE(ChooseCard("breakfast"));
  EXPECT_TRUE(BreakfastStorage::Get().Toppings.empty());
  EXPECT_FALSE(BreakfastStorage::Get().IsInitialized);
  ASSERT_TRUE(Reaches("Breakfast1"));
}

}  // namespace

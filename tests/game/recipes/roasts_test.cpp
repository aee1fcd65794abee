// The Christmas ham's and the turkey's real scenes: what the child did comes back later, and the card learns of it.

#include "engine/ui/image.h"
#include "game/dish/stores.h"
#include "game/kit/extension_methods.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

// Plays the ham and the turkey by pointer, from the knife to the card on the menu. Both tests
// begin with CutUntil, and the ham's uses Toppings to compare its garnish from scene to scene.
// Each dish's store is watched too: IsInitialized is true once the dish is served, and choosing
// the card again clears it.
class RoastsTest : public test::ShellTest {
 protected:
  /// Knife strokes from `from` to `to` until `until` shows.
  bool CutUntil(std::string_view from, std::string_view to, std::string_view until) {
    // Thirty strokes at most, with a look before each, so a cut that never ends makes the result
    // false and does not hang the test.
    for (int stroke = 0; stroke < 30 && !Shown(until); ++stroke) {
      Drag(from, to);
      Run(0.6);
    }
    return Shown(until);
  }
  static std::vector<std::string> Toppings() {
    std::vector<std::string> sprites;
    for (const ObjectRef& topping : Find("Toppings")->Children()) {
      sprites.push_back(ExtensionMethods::GetSprite(topping)->name);
    }
    return sprites;
  }
};

TEST_F(RoastsTest, TheHamKeepsItsClovesAndGarnishWhereTheChildPutThemAndItsCardTicks) {
  Begin("XmasHam1");
  ASSERT_TRUE(CutUntil("Above", "Below", "Spot1"));
  for (int line = 1; line <= 6; ++line) EXPECT_TRUE(Shown(fmt::format("Line{}", line))) << "every score line stays";
  for (int spot = 1; spot <= 6; ++spot) {
    Tap(fmt::format("Spot{}", spot));
    Run(0.5);
  }
  // The spots were tapped from 1 to 6, and Toppings reads the children in order, so the list
  // checks both which cloves are there and their sequence.
  const std::vector<std::string> cloves{"christmas-ham/clove-1", "christmas-ham/clove-2", "christmas-ham/clove-3",
                                        "christmas-ham/clove-4", "christmas-ham/clove-5", "christmas-ham/clove-6"};
  EXPECT_EQ(ChristmasHamStorage::Get().Toppings.size(), 6U);
  Tap("Next");
  ASSERT_TRUE(Reaches("XmasHam2"));
  EXPECT_EQ(Toppings(), cloves) << "the rebuilt ham wears each clove at its own crossing";

  Go("XmasHam3");
  EXPECT_EQ(Toppings(), cloves);
  const Vec2 there = At("Area") + Vec2{90, 40};
  Drag("PineappleItem", there);
  Run(1);
  ASSERT_EQ(Find("Toppings")->ChildCount(), 7);
  // The six cloves are children 0 to 5, so the pineapple, added last, is child 6.
  const ObjectRef pineapple = Find("Toppings")->Child(6);
  // The place is compared on the stage, where the finger let go, with six units of leeway.
  EXPECT_NEAR(engine::Distance2D(host::HeadlessHost::StagePosition(pineapple), there), 0, 6);
  EXPECT_EQ(ChristmasHamStorage::Get().Toppings.size(), 7U);

  Tap("Next");
  // Checked straight after the tap, before the Menu button is waited for: the flag does not depend
  // on the serving having played out.
  EXPECT_TRUE(ChristmasHamStorage::Get().IsInitialized);
  ASSERT_TRUE(WaitUntilShown("Menu"));
  ASSERT_TRUE(BackToATickedCard("christmas-ham"));

  // A second go starts from a bare ham.
  ASSERT_TRUE(ChooseCard("christmas-ham"));
  // Read before Reaches lets the first scene arrive, so it is choosing the card that empties the
  // store.
  EXPECT_FALSE(ChristmasHamStorage::Get().IsInitialized);
  EXPECT_TRUE(ChristmasHamStorage::Get().Toppings.empty());
  ASSERT_TRUE(Reaches("XmasHam1"));
}

TEST_F(RoastsTest, TheTurkeyIsCarvedAndServedAndItsCardTicks) {
  Begin("Turkey3");
  // Slice4 is the sign to stop cutting; the loop below makes sure the three before it are there as
  // well.
  ASSERT_TRUE(CutUntil("Top", "Bottom", "Slice4"));
  for (int slice = 1; slice <= 4; ++slice) EXPECT_TRUE(Shown(fmt::format("Slice{}", slice)));
  Run(1);
  Drag("Drumstick", "Plate");
  ASSERT_TRUE(WaitUntilShown("Menu"));
  EXPECT_FALSE(Shown("Table"));
  EXPECT_TRUE(TurkeyStorage::Get().IsInitialized);
  Tap("Menu");
  ASSERT_TRUE(Reaches("Selection"));
  EXPECT_TRUE(Shown("turkey/Tick"));
  EXPECT_TRUE(Shown("turkey/Plain") && !Shown("turkey/Finished")) << "its card changes only its tick";

  // The menu must be turned until the card is in sight, because Tap works through the pointer.
  ASSERT_TRUE(TurnToCard("turkey"));
  Tap("turkey");
  EXPECT_FALSE(TurkeyStorage::Get().IsInitialized);
  ASSERT_TRUE(Reaches("Turkey1"));
}

}  // namespace

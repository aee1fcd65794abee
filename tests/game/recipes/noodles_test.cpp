// Noodles and tea in their real scenes, played with the pointer: the dish is served and its card learns of it.

#include "game/dish/stores.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

// Makes the tea, boils the noodles and garnishes the bowl in three scenes, then serves it and
// returns to the card. The test also follows the store's IsInitialized flag, which is false until
// Next is tapped in the last making scene, true at the table, and false again once the card is
// chosen for a second go.
class NoodlesTest : public test::ShellTest {
 protected:
  /// Drags `tool` to and fro over `place` until `until` shows.
  bool StirUntil(std::string_view tool, std::string_view place, std::string_view until) {
    // Tries ten times at most, and looks before each try, so it does nothing if `until` already
    // shows. The caller must assert the result.
    for (int go = 0; go < 10 && !Shown(until); ++go) {
      host->Press(At(tool));
      // Even steps go 40 to the left and odd ones 40 to the right, so after the first each move
      // covers 80 units.
      for (int i = 0; i < 120; ++i) host->MoveTo(At(place) + Vec2{i % 2 ? 40.F : -40.F, 0});
      host->Release(At(place));
      Run(0.6);
    }
    return Shown(until);
  }
};

TEST_F(NoodlesTest, TheTeaAndTheNoodlesAreMadeAndServedAndTheCardTicks) {
  Begin("Noodles1");
  Drag("Teabag", "Mouth");
  Run(1);
  EXPECT_TRUE(Shown("TeabagIn"));
  Drag("Kettle", "Mouth");
  Run(1.6);
  Drag("Lid", "Mouth");
  Run(0.5);
  EXPECT_TRUE(Shown("LidOn"));
  Tap("Glass");
  Run(4.8);
  Drag("Teapot", "Cup");
  ASSERT_TRUE(WaitUntilShown("Next"));
  Tap("Next");
  ASSERT_TRUE(Reaches("Noodles2"));

  Drag("Jug", "Mouth");
  Run(1.5);
  Tap("Knob");
  Run(1);
  Drag("Block", "Mouth");
  Run(1.2);
  Tap("Sachet");
  Run(1.6);
  ASSERT_TRUE(StirUntil("Sticks", "Mouth", "Next"));
  EXPECT_FALSE(Shown("Flame")) << "the hob is off once the noodles are loose";
  Tap("Next");
  ASSERT_TRUE(Reaches("Noodles3"));

  EXPECT_FALSE(Shown("Trays"));
  Drag("Pot", "Rim");
  ASSERT_TRUE(WaitUntilShown("Trays"));
  Drag("EggItem", "Area");
  Tap("CornItem");
  Run(0.5);
  EXPECT_EQ(Find("Garnish")->ChildCount(), 2);
  // Laying the garnish does not set the flag; the tap on Next does.
  EXPECT_FALSE(NoodlesAndTeaStorage::Get().IsInitialized);
  Tap("Next");
  ASSERT_TRUE(WaitUntilShown("Menu"));
  EXPECT_TRUE(Shown("Sticks") && Shown("TeaSet")) << "the bowl comes with its chopsticks and the tea";
  EXPECT_TRUE(NoodlesAndTeaStorage::Get().IsInitialized);
  ASSERT_TRUE(BackToATickedCard("noodles-and-tea"));

  // A second go starts afresh.
  ASSERT_TRUE(ChooseCard("noodles-and-tea"));
  EXPECT_FALSE(NoodlesAndTeaStorage::Get().IsInitialized);
  ASSERT_TRUE(Reaches("Noodles1"));
}

}  // namespace

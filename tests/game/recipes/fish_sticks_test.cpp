// The dip and the lemon that the child picks for the fish sticks, from the table to their card on the menu.

#include <cmath>

#include "engine/ui/image.h"
#include "game/dish/stores.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

using FishSticksTest = test::ShellTest;

TEST_F(FishSticksTest, ServesThePickedDipAndLemonAgainAndTicksTheCardUntilItIsTappedAgain) {
  Begin("FishSticks3");
  Run(1);
  EXPECT_FALSE(Shown("Dip") || Shown("Lemon") || Shown("Next"));
  // A second pick of the same kind replaces the first.
  Tap("KetchupItem");
  Run(0.5);
  Tap("TartarItem");
  Run(0.5);
  Drag("LimeItem", "Area");
  Run(0.5);
  const FishSticksStorage& dish = FishSticksStorage::Get();
  EXPECT_EQ(dish.Sauce, Content::FindSprite("fish-sticks/tartar"));
  EXPECT_EQ(dish.Lemon, Content::FindSprite("fish-sticks/lime-wedge"));
  EXPECT_FALSE(dish.IsInitialized);

  ASSERT_TRUE(WaitUntilShown("Next"));
  Tap("Next");
  Run(0.5);
  EXPECT_TRUE(dish.IsInitialized);
  ASSERT_TRUE(Shown("ServedDip") && Shown("ServedLemon"));
  EXPECT_EQ(Find<engine::Image>("ServedDip")->sprite, Content::FindSprite("fish-sticks/tartar"));
  EXPECT_EQ(Find<engine::Image>("ServedLemon")->sprite, Content::FindSprite("fish-sticks/lime-wedge"));

  ASSERT_TRUE(WaitUntilShown("Menu"));
  Tap("Menu");
  ASSERT_TRUE(Reaches("Selection"));
  EXPECT_TRUE(Shown("fish-sticks/Tick") && Shown("fish-sticks/Finished"));
  EXPECT_FALSE(Shown("fish-sticks/Plain"));

  for (int turn = 0; turn < 30 && std::abs(At("fish-sticks").x) > 300; ++turn) {
    Tap("ForwardArrow");
    Run(1);
  }
  Tap("fish-sticks");
  EXPECT_FALSE(dish.IsInitialized);
  EXPECT_FALSE(dish.Sauce || dish.Lemon);
  ASSERT_TRUE(Reaches("FishSticks1"));
}

}  // namespace

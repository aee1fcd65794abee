// The dip and the lemon that the child picks for the fish sticks, from the table to their card on the menu.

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
  ASSERT_TRUE(BackToATickedCard("fish-sticks"));

  ASSERT_TRUE(ChooseCard("fish-sticks"));
  EXPECT_FALSE(dish.IsInitialized);
  EXPECT_FALSE(dish.Sauce || dish.Lemon);
  ASSERT_TRUE(Reaches("FishSticks1"));
}

// Each side browns under `Cooking` while the pan sizzles and the timer runs; only then are the tongs, and at last the
// knob, offered.
TEST_F(FishSticksTest, FriesBothSidesGoldenBeforeTheTongsAndTheKnobAreOffered) {
  Begin("FishSticks2");
  Run(1);
  EXPECT_FALSE(Shown("Batch"));
  Drag("Bottle", "Pan");
  ASSERT_TRUE(WaitUntilShown("KnobArrow"));
  Tap("Knob");
  EXPECT_TRUE(Shown("Flame"));
  ASSERT_TRUE(WaitUntilShown("Batch"));
  Drag("Batch", "Pan");
  Run(1.5);
  EXPECT_TRUE(Shown("Frying"));
  const auto golden = [&](const char* side) { return Find<engine::Image>(side)->color.a; };
  EXPECT_GT(golden("SideAGolden"), 0.1F);
  EXPECT_LT(golden("SideAGolden"), 0.9F);
  EXPECT_FALSE(Shown("TongsHand"));
  ASSERT_TRUE(WaitUntilShown("TongsHand"));
  EXPECT_GT(golden("SideAGolden"), 0.99F);
  Drag("Tongs", "InPan");
  Run(1);
  EXPECT_TRUE(Shown("SideB") && !Shown("SideA"));
  EXPECT_FALSE(Shown("KnobArrow"));
  ASSERT_TRUE(WaitUntilShown("KnobArrow"));
  EXPECT_GT(golden("SideBGolden"), 0.99F);
  Tap("Knob");
  EXPECT_FALSE(Shown("Flame") || Shown("Frying"));
  EXPECT_TRUE(WaitUntilShown("Next"));
}

}  // namespace

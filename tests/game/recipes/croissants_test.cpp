// What the croissants carry from their decorating scene to the table and back to their card on the menu.

#include "engine/ui/image.h"
#include "game/dish/stores.h"
#include "game/kit/cues.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

using CroissantsTest = test::ShellTest;

TEST_F(CroissantsTest, ServesThePipedAndDecoratedCroissantsAndTicksTheirCardUntilItIsTappedAgain) {
  Begin("Croissant6");
  Run(1);
  EXPECT_FALSE(Shown("Trays"));
  for (const char* filling : {"Filling1", "Filling2", "Filling3", "Filling4"}) {
    EXPECT_FALSE(Find<engine::Image>(filling)->IsEnabled()) << filling;
  }
  // The hand starts on the bag's middle, where a child takes hold of it, and not on its nozzle; the nozzle then comes
  // under the finger. The bag fills whatever it passes over on its way, so each drag may fill more than its own.
  ASSERT_TRUE(Find<Cue>("BagHand")->Route());
  EXPECT_LT(engine::Distance(Find<Cue>("BagHand")->Route()->from, Find("BagPicture")->Position()), 0.01F);
  for (const char* spot : {"Filling2Spot", "Filling4Spot", "Filling3Spot", "Filling1Spot"}) {
    if (Shown(spot)) Drag("BagPicture", spot);
    Run(0.3);
    EXPECT_FALSE(Shown(spot));
  }
  ASSERT_TRUE(WaitUntilShown("Trays"));
  Run(1);
  Tap("StrawberryItem");
  Run(0.5);
  ASSERT_EQ(CroissantsStorage::Get().Toppings.size(), 1U);

  ASSERT_TRUE(WaitUntilShown("Next"));
  Tap("Next");
  ASSERT_TRUE(Reaches("Croissant7"));
  const ObjectRef toppings = Find("Toppings");
  ASSERT_EQ(toppings->ChildCount(), 1);
  EXPECT_EQ(toppings->Children().front()->Get<engine::Image>()->sprite, Content::FindSprite("pantry/strawberry"));
  for (const char* filling : {"Filling1", "Filling2", "Filling3", "Filling4"}) {
    EXPECT_TRUE(Find<engine::Image>(filling)->IsEnabled()) << filling;
  }

  ASSERT_TRUE(WaitUntilShown("Menu"));
  ASSERT_TRUE(BackToATickedCard("croissants"));

  ASSERT_TRUE(ChooseCard("croissants"));
  EXPECT_TRUE(CroissantsStorage::Get().Toppings.empty());
  EXPECT_FALSE(CroissantsStorage::Get().IsInitialized);
  ASSERT_TRUE(Reaches("Croissant1"));
}

}  // namespace

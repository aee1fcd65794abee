// The tacos: the shells warm together in the little oven, and what the child puts on top is served and ticks the card.

#include "engine/ui/image.h"
#include "game/dish/stores.h"
#include "game/kit/extension_methods.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

using TacosTest = test::ShellTest;

// Plays Tacos2 and Tacos4 with the pointer and compares what is on screen with the one
// TacosStorage. Toppings put on in Tacos4 go into the store, and Tacos5 must show them again in
// the same order and place. Sprites are compared rather than objects, since the served toppings
// are looked up afresh in another scene.
SpriteRef SpriteOf(const ObjectRef& object) { return ExtensionMethods::GetSprite(object); }

TEST_F(TacosTest, TheLittleOvenWarmsEveryShellOnTheTray) {
  Begin("Tacos2");
  Run(0.5);
  Drag("Tray", "Rack");
  ASSERT_TRUE(WaitUntilShown("DialArrow"));
  for (const char* shell : {"LeftWarm", "MiddleWarm", "RightWarm"}) {
    EXPECT_FLOAT_EQ(Find<engine::Image>(shell)->color.a, 0) << shell;
  }
  Tap("Dial");
  ASSERT_TRUE(WaitUntilShown("DoorArrow"));
  for (const char* shell : {"LeftWarm", "MiddleWarm", "RightWarm"}) {
    EXPECT_GT(Find<engine::Image>(shell)->color.a, 0.95F) << shell;
  }
  Tap("Door");
  EXPECT_TRUE(WaitUntilShown("Next"));
}

TEST_F(TacosTest, TheToppedTacosAreServedAsTheyWereMadeAndTickTheirCardUntilItIsTappedAgain) {
  Begin("Tacos4");
  Run(0.5);
  Tap("LettuceItem");
  Tap("SalsaItem");
  Run(1);
  // The reference is held across the scene changes, so each later check reads the store as it is
  // then.
  const TacosStorage& store = TacosStorage::Get();
  ASSERT_EQ(store.Toppings.Count(), 2U);
  EXPECT_FALSE(store.IsInitialized) << "only serving marks it done";
  const Vec3 lettuce = Find("Toppings")->Children().front()->LocalPosition();

  Tap("Next");
  ASSERT_TRUE(Reaches("Tacos5"));
  ASSERT_TRUE(WaitUntilShown("Menu"));
  EXPECT_TRUE(store.IsInitialized);
  const List<ObjectRef> served = Find("Toppings")->Children();
  ASSERT_EQ(served.Count(), 2U);
  EXPECT_TRUE(SpriteOf(served[0]) == Content::FindSprite("tacos/lettuce"));
  EXPECT_TRUE(SpriteOf(served[1]) == Content::FindSprite("tacos/salsa"));
  EXPECT_EQ(served[0]->LocalPosition(), lettuce);

  ASSERT_TRUE(BackToATickedCard("tacos"));

  // Choosing the ticked card starts the recipe afresh, and the store must already be empty before
  // Tacos1 is reached.
  ASSERT_TRUE(ChooseCard("tacos"));
  EXPECT_FALSE(store.IsInitialized);
  EXPECT_TRUE(store.Toppings.empty());
  ASSERT_TRUE(Reaches("Tacos1"));
}

}  // namespace

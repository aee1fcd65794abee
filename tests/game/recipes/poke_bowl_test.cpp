// What the poke bowl carries from the scene where it is filled to the table and back to its card on the menu: the bowl
// that the child picked, and each topping where her finger let it go.

#include "engine/ui/image.h"
#include "game/dish/stores.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

using PokeBowlTest = test::ShellTest;

TEST_F(PokeBowlTest, ServesThePickedBowlWithEachToppingWhereItWasDroppedAndTicksItsCard) {
  Begin("PokeBowl1");
  Run(1);
  // The gold bowl's lock is the large one; the toppings' are small.
  EXPECT_FLOAT_EQ(Find("RewardBtn-0")->LocalScale().x, 1.2F);
  EXPECT_FLOAT_EQ(Find("RewardBtn-1")->LocalScale().x, 0.4F);
  EXPECT_FLOAT_EQ(Find("RewardBtn-2")->LocalScale().x, 0.4F);
  EXPECT_FALSE(Shown("Trays"));

  Tap("Pink");
  ASSERT_TRUE(WaitUntilShown("Trays"));
  Run(1);
  const SpriteRef pink = Content::FindSprite("poke-bowl/bowl-pink");
  EXPECT_EQ(PokebowlStorage::Get().BowlImage, pink);
  EXPECT_EQ(Find<engine::Image>("BowlFront")->sprite, pink);

  // Each lies where it was let go, and its record holds that place in the container, which stands at the middle.
  const Vec2 rice = At("Area");
  const Vec2 drops[] = {rice + Vec2{-110, 10}, rice + Vec2{120, -5}};
  Drag("FishItem", drops[0]);
  Run(0.5);
  Drag("MangoItem", drops[1]);
  Run(0.5);
  const List<ToppingRecord>& records = PokebowlStorage::Get().Toppings;
  ASSERT_EQ(records.size(), 2U);
  const ObjectRef placed = Find("Toppings");
  ASSERT_EQ(placed->ChildCount(), 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const ObjectRef topping = placed->Child(i);
    EXPECT_LT(engine::Distance2D(host::HeadlessHost::StagePosition(topping), drops[i]), 1);
    EXPECT_EQ(records[i]->position, topping->LocalPosition());
    EXPECT_EQ(records[i]->position.z, 0);
  }

  Tap("Next");
  ASSERT_TRUE(Reaches("PokeBowlServe"));
  EXPECT_EQ(Find<engine::Image>("BowlFront")->sprite, pink);
  const ObjectRef served = Find("Toppings");
  ASSERT_EQ(served->ChildCount(), 2);
  const char* sprites[] = {"poke-bowl/fish", "poke-bowl/mango"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(served->Child(i)->Get<engine::Image>()->sprite, Content::FindSprite(sprites[i]));
    EXPECT_EQ(served->Child(i)->LocalPosition(), records[i]->position);
  }

  ASSERT_TRUE(WaitUntilShown("Menu"));
  EXPECT_TRUE(PokebowlStorage::Get().IsInitialized);
  ASSERT_TRUE(BackToATickedCard("poke-bowl"));

  ASSERT_TRUE(ChooseCard("poke-bowl"));
  EXPECT_TRUE(PokebowlStorage::Get().Toppings.empty());
  EXPECT_FALSE(PokebowlStorage::Get().IsInitialized);
  ASSERT_TRUE(Reaches("PokeBowlRice"));
}

}  // namespace

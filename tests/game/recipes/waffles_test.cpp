// The waffle that the child decorates is the one that is served, and the one that the menu ticks.

#include "engine/ui/image.h"
#include "game/dish/stores.h"
#include "game/kit/extension_methods.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

using WafflesTest = test::ShellTest;

SpriteRef SpriteOf(const ObjectRef& object) { return ExtensionMethods::GetSprite(object); }

TEST_F(WafflesTest, TheDecoratedWaffleIsServedAsItWasMadeAndTicksItsCardUntilItIsStartedAgain) {
  Begin("Waffles3");
  Run(0.5);
  EXPECT_FLOAT_EQ(Find("ExitPanel")->LocalScale().x, 0.76F) << "the decorating scene shows a smaller exit panel";
  Tap("ChocolateItem");
  Tap("StrawberryItem");
  Tap("IceCreamItem");
  Run(1.5);
  const WafflesStorage& store = WafflesStorage::Get();
  ASSERT_EQ(store.Toppings.Count(), 2U);
  EXPECT_TRUE(store.Saus == Content::FindSprite("waffles/chocolate-syrup"));
  EXPECT_FALSE(store.IsInitialized) << "only serving marks it done";

  // Toppings lie where they were put, at their sprites' own size.
  const List<ObjectRef> placed = Find("Toppings")->Children();
  ASSERT_EQ(placed.Count(), 2U);
  for (const ObjectRef& topping : placed) EXPECT_EQ(topping->Size(), SpriteOf(topping)->size);
  const Vec3 strawberry = placed[0]->LocalPosition();
  EXPECT_EQ(Vec3(store.Toppings[0]->position), strawberry);

  Tap("Next");
  ASSERT_TRUE(Reaches("Waffles4"));
  ASSERT_TRUE(WaitUntilShown("Menu"));
  EXPECT_TRUE(store.IsInitialized);
  EXPECT_FLOAT_EQ(Find("ExitPanel")->LocalScale().x, 1);
  const auto syrup = Find<engine::Image>("Syrup");
  EXPECT_TRUE(syrup->sprite == Content::FindSprite("waffles/chocolate-syrup"));
  EXPECT_FLOAT_EQ(syrup->color.a, 1);
  const List<ObjectRef> served = Find("Toppings")->Children();
  ASSERT_EQ(served.Count(), 2U);
  EXPECT_TRUE(SpriteOf(served[0]) == Content::FindSprite("pantry/strawberry"));
  EXPECT_TRUE(SpriteOf(served[1]) == Content::FindSprite("waffles/ice-cream"));
  EXPECT_EQ(served[0]->LocalPosition(), strawberry);

  ASSERT_TRUE(BackToATickedCard("waffles"));

  ASSERT_TRUE(ChooseCard("waffles"));
  EXPECT_FALSE(store.IsInitialized);
  EXPECT_FALSE(store.Saus);
  EXPECT_TRUE(store.Toppings.empty());
  ASSERT_TRUE(Reaches("Waffles1"));
}

TEST_F(WafflesTest, TheEggPlateComesBackWithTheEggThatIsLeft) {
  Begin("Waffles1");
  // The sequencer names its table items by their order: the flour, the sugar, the eggs.
  for (const char* item : {"0", "1", "2"}) {
    Run(2);
    Drag(item, "Bowl");
  }
  Run(3);
  EXPECT_TRUE(Shown("2"));
  EXPECT_TRUE(SpriteOf(Find("2")) == Content::FindSprite("pantry/egg-left"));
}

}  // namespace

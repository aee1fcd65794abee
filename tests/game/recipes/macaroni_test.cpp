// The macaroni's real scenes: the child's sauce, topping and toppings go from the pan to the table, and the card
// starts the dish afresh.

#include <gmock/gmock.h>

#include "tests/game/recipes/pasta_fixture.h"

namespace {

using ExtensionMethods::getAlpha;

class MacaroniTest : public test::PastaTest {
 protected:
  /// One drag that goes to and fro about `place`, as a child stirs.
  void Stir(const std::string& tool, Vec2 place) {
    host->Press(At(tool));
    for (int i = 0; i < 400; ++i) host->MoveTo(place + Vec2{i % 2 ? 40.F : -40.F, i % 4 < 2 ? 10.F : -10.F});
    host->Release(place);
    Run(2);
  }
};

TEST_F(MacaroniTest, TheServedDishIsTheChildsAndTheCardStartsItAfresh) {
  Begin("Macaroni3");
  Put("Butter", At("Pan"));
  Put("Jug", At("Pan"));
  Choose("SwissItem");
  EXPECT_TRUE(Shown("SwissBits"));
  EXPECT_FALSE(Shown("CheddarBits"));
  Stir("Whisk", At("Whisked"));
  ASSERT_TRUE(WaitUntilShown("Next"));
  Tap("Next");

  ASSERT_TRUE(Reaches("Macaroni4"));
  EXPECT_EQ(Layer("SauceLayer"), "macaroni/sauce-swiss");
  EXPECT_LT(getAlpha(Find("Coat")), 0.1F) << "the sauce is in the pan until it is poured";
  Put("Colander", At("Area"));
  Put("Pan", At("Area"));
  Stir("Spoon", At("Coat"));
  EXPECT_GT(getAlpha(Find("Coat")), 0.95F);
  Choose("ParmesanItem");
  EXPECT_EQ(Layer("ToppingLayer"), "macaroni/parmesan");
  Tap("Next");

  ASSERT_TRUE(Reaches("Macaroni5"));
  EXPECT_EQ(Layer("Crust"), "");
  Put("BakingTray", At("Rack"));
  Choose("Timer");
  ASSERT_TRUE(WaitUntilShown("Next"));
  EXPECT_EQ(Layer("Crust"), "macaroni/crust");
  Tap("Next");

  ASSERT_TRUE(Reaches("Macaroni6"));
  EXPECT_EQ(Layer("SauceLayer"), "macaroni/sauce-swiss");
  EXPECT_EQ(Layer("ToppingLayer"), "macaroni/parmesan");
  EXPECT_EQ(Layer("Crust"), "macaroni/crust");
  Put("First", At("Area") + Vec2{-120, 0});
  Put("Second", At("Area"));
  Put("Third", At("Area") + Vec2{120, 0});
  Choose("SausageItem");
  const std::vector<std::string> made = Toppings();
  ASSERT_EQ(made.size(), 4);
  Tap("Next");

  ASSERT_TRUE(Reaches("Macaroni7"));
  EXPECT_EQ(Layer("SauceLayer"), "macaroni/sauce-swiss");
  EXPECT_EQ(Layer("ToppingLayer"), "macaroni/parmesan");
  EXPECT_EQ(Toppings(), made);

  ASSERT_TRUE(BackToTheCard("macaroni"));
  Tap("macaroni");
  ASSERT_TRUE(Reaches("Macaroni1"));
  Go("Macaroni7");
  // Nothing is stored: the dish is the plain one, with no toppings.
  EXPECT_EQ(Layer("SauceLayer"), "macaroni/sauce-cheddar");
  EXPECT_EQ(Layer("ToppingLayer"), "macaroni/crumbs");
  EXPECT_THAT(Toppings(), testing::IsEmpty());
  ASSERT_TRUE(BackToTheCard("macaroni"));
  EXPECT_TRUE(Shown("macaroni/Tick")) << "choosing the card marks the dish done";
}

}  // namespace

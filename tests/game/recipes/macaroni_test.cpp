// The macaroni's real scenes: the child's sauce, topping and toppings go from the pan to the table, and the card
// starts the dish afresh.

#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "game/kit/extension_methods.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

class MacaroniTest : public test::ShellTest {
 protected:
  /// Each waits for pours to end and trays to spring in.
  void Put(std::string_view name, Vec2 to) {
    Drag(name, to);
    Run(2);
  }
  void Choose(std::string_view name) {
    Tap(name);
    Run(2);
  }
  /// One drag that goes to and fro about `place`, as a child stirs.
  void Stir(const std::string& tool, Vec2 place) {
    host->Press(At(tool));
    for (int i = 0; i < 400; ++i) host->MoveTo(place + Vec2{i % 2 ? 40.F : -40.F, i % 4 < 2 ? 10.F : -10.F});
    host->Release(place);
    Run(2);
  }

  /// The name of a layer's sprite, or nothing while it is transparent.
  static std::string Layer(std::string_view name) {
    const auto image = Find<engine::Image>(name);
    return image->color.a > 0.9F && image->sprite ? image->sprite->name : "";
  }
  static std::vector<std::string> Toppings() {
    std::vector<std::string> toppings;
    for (const ObjectRef& topping : Find("Toppings")->Children()) {
      const Vec3 place = topping->LocalPosition();
      toppings.push_back(fmt::format("{} {:.0f} {:.0f}", ExtensionMethods::GetSprite(topping)->name, place.x, place.y));
    }
    return toppings;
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
  EXPECT_LT(ExtensionMethods::getAlpha(Find("Coat")), 0.1F) << "the sauce is in the pan until it is poured";
  Put("Colander", At("Area"));
  Put("Pan", At("Area"));
  Stir("Spoon", At("Coat"));
  EXPECT_GT(ExtensionMethods::getAlpha(Find("Coat")), 0.95F);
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

  ASSERT_TRUE(WaitUntilShown("Menu"));
  Tap("Menu");
  ASSERT_TRUE(Reaches("Selection"));
  for (int turns = 0; turns < 40 && At("macaroni").x > 400; ++turns) Choose("ForwardArrow");
  Tap("macaroni");
  ASSERT_TRUE(Reaches("Macaroni1"));
  Go("Macaroni7");
  // Nothing is stored: the dish is the plain one, with no toppings.
  EXPECT_EQ(Layer("SauceLayer"), "macaroni/sauce-cheddar");
  EXPECT_EQ(Layer("ToppingLayer"), "macaroni/crumbs");
  EXPECT_THAT(Toppings(), testing::IsEmpty());
  ASSERT_TRUE(WaitUntilShown("Menu"));
  Tap("Menu");
  ASSERT_TRUE(Reaches("Selection"));
  EXPECT_TRUE(Shown("macaroni/Tick")) << "choosing the card marks the dish done";
}

}  // namespace

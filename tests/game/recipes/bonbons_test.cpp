// The child's choices for the bonbons, from the bar and the mould to the box, and the card that shows them.

#include "engine/ui/image.h"
#include "game/dish/stores.h"
#include "tests/support/recipe_test.h"

namespace {

class BonbonsTest : public test::RecipeTest {
 protected:
  BonbonsTest() : RecipeTest("bonbons") {}
};

// Follows one set of choices through the five scenes and checks both the store and the pictures
// rebuilt from it.
TEST_F(BonbonsTest, AreServedAsChosenAndTheCardShowsThem) {
  Launch();
  // A reference to the one store, so the checks further down see each new choice without fetching
  // it again.
  const BonbonsStorage& store = BonbonsStorage::Get();
  Enter("Bonbons1");
  Choose("Milk");
  EXPECT_EQ(store.ChocolateTypeUsed, ChocolateType::Milk);
  EXPECT_TRUE(Shows("BarPicture", "bar-milk"));

  // The mould wakes the rebuilder, which shows the chosen chocolate in it and in the bowl.
  Enter("Bonbons2");
  Choose("HeartMould");
  EXPECT_EQ(store.MoldTypeUsed, MoldType::Heart);
  EXPECT_TRUE(Shown("Heart") && !Shown("Flower") && !Shown("Round"));
  EXPECT_TRUE(Shows("Heart/Fills/F1", "melted-milk") && Shows("Bowl/Pool", "melted-milk"));

  Enter("Bonbons3");
  // The picture depends on two earlier choices, the mould from the second scene and the chocolate
  // from the first.
  EXPECT_TRUE(Shows("Tray/Heart/Pieces/B1", "heart-milk") && !Shown("Tray/Round"));
  Drag("Tray", "Shelf");
  Run(5);
  EXPECT_GT(Find<engine::Image>("Frost")->color.a, 0.9F) << "the chocolate sets while frost covers the door";
  Tap("Handle");
  Run(1.5);
  Tap("TurnOut");
  EXPECT_TRUE(WaitUntilShown("Next"));

  Enter("Bonbons4");
  // The three choices go to different places: the drizzle to ChocolateTop, the chocolate to Swirl
  // and the raspberry to the toppings.
  for (const char* choice : {"WhiteDrizzle", "Chocolate", "Raspberry"}) Choose(choice);
  EXPECT_EQ(store.ChocolateTop, static_cast<int>(::ChocolateTop::White));
  EXPECT_EQ(store.Swirl, static_cast<int>(SwirlTop::Chocolate));
  EXPECT_EQ(store.Toppings.Count(), 1);

  Enter("Bonbons5");
  EXPECT_TRUE(Shows("Heart/Pieces/B6", "heart-milk"));
  EXPECT_TRUE(Shows("Heart/Tops/B1", "top-white") && Shows("Heart/Swirls/B6", "swirl-chocolate"));
  EXPECT_EQ(Find("Toppings")->ChildCount(), 1);
  ASSERT_TRUE(WaitUntilShown("Menu"));

  Enter("Selection");
  EXPECT_TRUE(Shown("bonbons/Finished") && Shown("bonbons/Tick") && !Shown("bonbons/Plain"));
  // Tapping the finished card starts the dish over, so the flag, the mould and the toppings must
  // all be cleared.
  Find("bonbons")->Send("Clicked");
  EXPECT_FALSE(store.IsInitialized);
  EXPECT_EQ(store.MoldTypeUsed, MoldType::None);
  EXPECT_EQ(store.Toppings.Count(), 0);
}

// The mould and the chocolate are already saved when the child goes home from the third scene, yet
// the card must stay plain: saved choices alone do not make a finished dish.
TEST_F(BonbonsTest, LeftBeforeTheyAreServedAreNotTicked) {
  Launch();
  Enter("Bonbons1");
  Choose("Milk");
  Enter("Bonbons2");
  Choose("HeartMould");
  Enter("Bonbons3");
  EXPECT_TRUE(Shows("Tray/Heart/Pieces/B1", "heart-milk")) << "rebuilt from the saved mould";
  Tap("BarHome");
  ASSERT_TRUE(host->RunUntil([] { return Scenes::Active().name == "Selection"; }, 10));
  Run(1.2);
  EXPECT_TRUE(Shown("bonbons/Plain") && !Shown("bonbons/Tick"));
}

}  // namespace

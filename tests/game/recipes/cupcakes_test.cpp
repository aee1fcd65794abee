// The child's choices for the cupcakes, from scene to scene.

#include "game/dish/stores.h"
#include "tests/support/recipe_test.h"

namespace {

// One test carries choices through the scenes to the served cupcake and then enters an earlier
// scene again to find it bare. The other sends messages straight to the step, to reach dough
// states that the choices do not offer.
class CupcakesTest : public test::RecipeTest {
 protected:
  CupcakesTest() : RecipeTest("cupcakes") {}
};

TEST_F(CupcakesTest, AreServedAsChosenAndASecondGoStartsBare) {
  Launch();
  Enter("Cupcake2");
  for (const char* choice : {"Mint", "Purple", "SquareShape"}) Choose(choice);
  Enter("Cupcake3");
  for (const char* choice : {"SquareGlazes/Lemon", "Berry"}) Choose(choice);
  Enter("Cupcake4");
  Choose("Cherry");
  Enter("Cupcake5");
  EXPECT_TRUE(Shows("Case", "case-purple"));
  EXPECT_TRUE(Shown("Square") && !Shown("Round") && !Shown("Heart"));
  EXPECT_TRUE(Shows("Glazing", "square-lemon"));
  EXPECT_TRUE(Shows("Frosting", "frosting-berry"));
  EXPECT_EQ(Find("Toppings")->ChildCount(), 1);
  ASSERT_TRUE(WaitUntilShown("Menu"));
  EXPECT_TRUE(CupcakeStorage::Get().IsInitialized);

  Enter("Cupcake3");
  EXPECT_FALSE(Shown("Glazing") || Shown("Frosting"));
}

TEST_F(CupcakesTest, AnUnknownShapeOrAFullTrayShowsNoDoughButIsCounted) {
  Launch("Cupcake2");
  Step();
  const ObjectRef step = Find("Step");
  // The unknown star uses up the left place without showing anything. The three hearts then take
  // the middle, the right and a fourth turn for which the tray has no place.
  step->Send("SetDough", std::string("star"));
  step->Send("ActivateNextDough");
  step->Send("SetDough", std::string("heart"));
  for (int i = 0; i < 3; ++i) step->Send("ActivateNextDough");
  EXPECT_FALSE(Shown("Left/RawHeart"));
  EXPECT_TRUE(Shown("Middle/RawHeart") && Shown("Right/RawHeart"));
}

}  // namespace

// The omelette, from the fillings in the pan to the plate and round again.

#include "engine/ui/image.h"
#include "game/dish/stores.h"
#include "tests/game/recipes/decorated_dish.h"

namespace {

using engine::Image;

class OmeletteTest : public test::DecoratedDishTest {
 protected:
  /// Folds, turns the stove off and carries the omelette onto the plate.
  void FoldAndServe() {
    Run(1.5);  // The spatula is offered once the fillings sizzle.
    Drag("Spatula", "Omelette");
    Run(1.5);
    Touch("Knob");
    Run(1);  // The plate comes out.
    Drag("Omelette", "Plate");
  }
  /// How many fillings lie on the anchors along the fold.
  static int OnAnchors() {
    int laid = 0;
    for (const ObjectRef& anchor : Find("Anchors")->Children()) laid += anchor->ChildCount();
    return laid;
  }
};

TEST_F(OmeletteTest, ItsFillingsAreFriedFoldedInAndServedAndASecondOneStartsEmpty) {
  Begin("Omelette4");
  Touch("ham");
  Drag("pepper", Vec2{60, -20});
  Run(0.5);
  ASSERT_EQ(Find("Toppings")->ChildCount(), 2);
  EXPECT_EQ(OmeletteStorage::Get().fillingCount, 2);

  Leave("Next", "Omelette5");
  ASSERT_EQ(Find("Toppings")->ChildCount(), 2) << "rebuilt from the store";
  for (const ObjectRef& filling : Find("Toppings")->Children()) {
    EXPECT_FLOAT_EQ(filling->Child(0)->Get<Image>()->color.a, 1) << "fried at once";
    EXPECT_FLOAT_EQ(filling->Get<Image>()->color.a, 0);
  }
  FoldAndServe();
  EXPECT_EQ(OnAnchors(), 2);
  EXPECT_EQ(Find("Toppings")->ChildCount(), 0);
  Leave("Menu", "Selection");
  EXPECT_TRUE(Find("omelette/Tick")->IsActive());
  EXPECT_TRUE(Find("omelette/Finished")->IsActive());

  Find("omelette")->Send("Click");
  ASSERT_TRUE(Reaches("Omelette1"));
  EXPECT_EQ(OmeletteStorage::Get().fillingCount, 0);
  Go("Omelette4");
  Touch("cheese");
  Leave("Next", "Omelette5");
  EXPECT_EQ(Find("Toppings")->ChildCount(), 1);
  FoldAndServe();
  EXPECT_EQ(OnAnchors(), 1);
}

TEST_F(OmeletteTest, LeftInThePanItIsNotTickedAndTheNextOneIsServedAsMade) {
  Begin("Omelette4");
  Touch("ham");
  Leave("Next", "Omelette5");
  EXPECT_EQ(Find("Toppings")->ChildCount(), 1);
  Leave("BarHome", "Selection");
  EXPECT_TRUE(Shown("omelette/Plain") && !Shown("omelette/Tick"));

  ASSERT_TRUE(ChooseCard("omelette"));
  ASSERT_TRUE(Reaches("Omelette1"));
  Go("Omelette4");
  Touch("cheese");
  Touch("tomato");
  Leave("Next", "Omelette5");
  EXPECT_EQ(Find("Toppings")->ChildCount(), 2);
  FoldAndServe();
  EXPECT_EQ(OnAnchors(), 2);
  ASSERT_TRUE(WaitUntilShown("Menu"));
  EXPECT_TRUE(BackToATickedCard("omelette"));
}

}  // namespace

// The burger meal's real scenes: what the child chose reaches the hub and the final table.

#include "tests/game/recipes/meal_fixture.h"

namespace {

class BurgerMealTest : public test::MealTest {
 protected:
  // The machine's name is the prefix of both its glass and its button, so "Kiwi" uses KiwiGlass
  // and KiwiButton. The two seconds let the drink run before the next step.
  void FillGlass(const std::string& machine) {
    Drag("Empty", machine + "Glass");
    Taps({machine + "Button"});
    Run(2);
  }
};

// Makes a burger, fries, a drink and a toy, then compares the layers on the hub and on the final
// table with what was tapped.
TEST_F(BurgerMealTest, EveryChoiceIsOnTheHubAndTheFinalTable) {
  Launch("B1");
  Taps({"FrogItem", "Next"});
  EXPECT_EQ(Seen("Plate"), "burger/plate-frog");
  Taps({"BrownItem", "BottomHalf", "PinkItem", "Next", "FishItem", "KnobOn"});
  Run(3);
  Taps({"KnobOff", "Next", "Salad", "TomatoItem", "LettuceItem"});
  // Child 1 is the lettuce, added after the tomato. Dragging it 340 units up takes it off the
  // burger, which is why two toppings, tomato and cheese, are expected later.
  host->Drag(host::HeadlessHost::StagePosition(Find("Bound")->Child(1)), {0, 340});
  Taps({"Hearty", "CheeseItem", "Done", "TopHalf"});
  // Read once the top half is on and before the scene is left, since both later scenes must put
  // the lid at this same height.
  const float lid = Find("Top")->LocalPosition().y;
  Taps({"Next"});

  Visit("F3");
  Taps({"GreenItem"});
  Drag("Golden", "Carton");
  Run(1);
  Taps({"Next", "DrinkSide"});
  FillGlass("Kiwi");
  Taps({"Done", "Umbrellas", "Third", "Next", "ToySide", "DinoItem", "Done"});
  Taps({"Next"});
  ASSERT_EQ(Scenes::Active().name, "MealHub");
  EXPECT_EQ(Seen("Toy"), "meal/dino");
  // Seen gives an empty name for a layer that shows nothing, so the burger's placeholder has gone
  // from the hub.
  EXPECT_EQ(Seen("BurgerCardDummy"), "");
  EXPECT_EQ(cook::Get().fry + cook::Get().cool, 0);

  for (const char* scene : {"MealHub", "MealFinal"}) {
    SCOPED_TRACE(scene);
    Visit(scene);
    for (const auto& [layer, sprite] : {std::pair{"Plate", "burger/plate-frog"},
                                        {"Bottom", "burger/pink-bottom"},
                                        {"Ham", "burger/fish"},
                                        {"Top", "burger/pink-top"},
                                        {"Fry", "meal-fries/box-green"},
                                        {"Juice", "drink/kiwi-juice"},
                                        {"Umber", "drink/umbrella-yellow"},
                                        {"Pipe", ""}}) {
      EXPECT_EQ(Seen(layer), sprite);
    }
    const List<ObjectRef> toppings = Find("Layers/Bound")->Children();
    ASSERT_EQ(toppings.Count(), 2);
    EXPECT_EQ(Seen(toppings[0]), "burger/tomato");
    EXPECT_EQ(Seen(toppings[1]), "burger/cheese");
    EXPECT_NEAR(Find("Top")->LocalPosition().y, lid, 0.1);
  }

  // The loop ended on the final table. After two seconds there the meal is over, so the hub comes
  // back bare and its one cue points at the burger again.
  Run(2);
  Visit("MealHub");
  EXPECT_EQ(Seen("Plate"), "");
  ASSERT_EQ(Cue::Showing().Count(), 1);
  EXPECT_EQ(Cue::Showing()[0]->Owner()->name, "BurgerCardArrow");
}

// A glass dropped away from the machines must not let the drink go on, even when nextStep is sent
// directly.
TEST_F(BurgerMealTest, TheDrinkWaitsForAGlassAtAMachineAndStartsBare) {
  Launch("C1");
  Run(1);
  // Stands for an umbrella left from an earlier drink; it must be back at 0 by the end.
  cook::Get().umberStat = 1;
  Drag("Empty", Vec2{-500, 100});
  Find("Step")->Send("nextStep");
  EXPECT_EQ(Seen("Juice"), "");

  // The second filling replaces the first, so blueberry is the juice that stays.
  FillGlass("Orange");
  FillGlass("Blueberry");
  Taps({"Done"});
  EXPECT_EQ(Scenes::Active().name, "C1");
  EXPECT_EQ(Seen("Juice"), "drink/blueberry-juice");
  EXPECT_EQ(cook::Get().umberStat, 0);
}

TEST_F(BurgerMealTest, OneLongRubPeelsThePotatoAndNoFurtherStrokeChangesIt) {
  Launch("F1");
  Taps({"Peeler"});
  host->Press({0, -80});
  // Even frames move to 0 and odd ones to -150, so the finger rubs up and down in a single press.
  for (int frame = 0; frame < 240; ++frame) host->MoveTo({0, frame % 2 ? -150 : 0});
  host->Release({0, -80});
  EXPECT_EQ(Seen("Peeler"), "");
  // The peeler is gone by now, so the extra stroke is sent straight to the step. The potato must
  // stay at its last picture, and Next must not appear.
  Find("Step")->Send("peelPot");
  EXPECT_EQ(Seen("Whole"), "meal-fries/potato-4");
  EXPECT_FALSE(Shown("Next"));
}

// The three flags stand for burger, donut and soup in that order. With {1, 0, 1} the arrow belongs
// to dish 1; with all three done it is -1, which matches no dish, and Next shows instead.
TEST_F(BurgerMealTest, TheHubShowsFinishedDishesAndPointsAtTheFirstThatIsNot) {
  // Apart from the dummies the layers start at alpha 0, so whatever else is seen was made visible
  // by the hub. X fills the fields that are not checked.
  const std::string hub = R"(
- {define: Layer, object: {sprite: ui/tick, alpha: 0}}
- {name: Dummies, children: [{use: Layer, alpha: 1}, {use: Layer, alpha: 1}, {use: Layer, alpha: 1}]}
- {name: Ticks, children: [{use: Layer}, {use: Layer}, {use: Layer}]}
- {name: Arrows, children: [{use: Layer}, {use: Layer}, {use: Layer}]}
- {name: Dishes, children: [{use: Layer}, {use: Layer}, {use: Layer}]}
- {use: Layer, name: Next}
- {use: Layer, name: X}
- Selection:
    {dummy: Dummies/*, Tick: Ticks/*, Arrow: Arrows/*, fullBurger: "Dishes/#0", fullDonut: "Dishes/#1", Soup: "Dishes/#2",
     next: Next, extra: X, Plate: X, Bottom: X, Ham: X, Top: X, bBound: X, Toy: X, fries: X, Fry: X, gColor: X, Pipe: X,
     Umber: X, Fruit: X, Fruit2: X, Donut: X, Cream: X, coneLine: X, Eye: X, dBound: X}
)";
  using Flags = std::array<int, 3>;
  Launch();
  for (const auto& [done, arrow] : {std::pair{Flags{0, 1, 0}, 0}, {Flags{1, 0, 1}, 1}, {Flags{1, 1, 1}, -1}}) {
    cook::Get().Level = done;
    Open(hub);
    for (int dish = 0; dish < 3; ++dish) {
      const auto seen = [&](const char* row) { return !Seen(Find(row)->Child(dish)).empty(); };
      EXPECT_EQ(seen("Dishes"), done[dish] == 1);
      EXPECT_EQ(seen("Ticks"), done[dish] == 1);
      EXPECT_EQ(seen("Dummies"), done[dish] == 0);
      EXPECT_EQ(seen("Arrows"), dish == arrow);
    }
    EXPECT_EQ(Seen("Next").empty(), arrow >= 0);
  }

  // All three dishes are done at this point, so the zeros must come from Main.
  Open("- {name: Reset, cook: {}}");
  Find("Reset")->Send("Main");
  EXPECT_EQ(cook::Get().Level, Flags{}) << "the meal starts over";
}

}  // namespace

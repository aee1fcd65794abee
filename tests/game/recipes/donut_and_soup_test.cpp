// The donut's and the soup's real scenes: the order of the pot, and what reaches the hub and the final table.

#include "tests/game/recipes/meal_fixture.h"

namespace {

// The tests play the donut and soup scenes by hand and then visit the hub and the final table to
// compare pictures and positions there. What was chosen has to outlive each change of scene, so
// the checks read the objects of the newly opened scene. The donut tests also make sure that
// leftovers of one donut do not mix with another.
class DonutTest : public test::MealTest {
 protected:
  void Roll(float y, int frames) {
    host->Press(At("Pin"));
    // The pin jumps between x = 200 on even frames and x = -200 on odd ones, so each move after
    // the first is a stroke of 400 at one height.
    for (int frame = 0; frame < frames; ++frame) host->MoveTo({frame % 2 ? -200 : 200, y});
    host->Release({0, y});
  }
  /// The buttons of a page change their names, so this goes by their slot.
  void Place(std::string_view slot, Vec2 at) {
    Drag(slot, at);
    Run(1);
  }
};

TEST_F(DonutTest, EveryChoiceIsOnTheHubAndTheFinalTable) {
  Launch("D2");
  Run(1);
  // As many strokes above the board must leave the dough small; the same 200 at y = -100 roll it
  // out to nearly full scale.
  Roll(200, 200);
  EXPECT_LT(Find("Dough")->LocalScale().x, 0.45) << "the pin was above the board";
  Roll(-100, 200);
  EXPECT_NEAR(Find("Dough")->LocalScale().x, 1, 0.011);
  // The heart is tapped after the star, so the later cutter must win.
  Taps({"StarItem", "HeartItem", "Done", "CutButton", "CutButton", "Next"});
  EXPECT_EQ(Seen("Donut"), "donut/heart-raw");
  Taps({"KnobOn"});
  Run(3);
  Taps({"KnobOff", "Next", "BlueItem", "Iced"});
  Taps({"LinesTab", "Third", "EyesTab", "Second"});
  Place("Eye", At("Eye") + Vec2(30, -20));
  Taps({"FruitTab"});
  Place("Second", {-100, -120});
  Place("Third", {100, -120});
  // The third fruit is dragged up off the donut and must not be served. That is why the count
  // below is three, with the cherry at index 1 and the sugar star at index 2.
  host->Drag({100, -120}, {100, 300});
  Taps({"SweetsTab", "Second"});
  // These are read before the scene changes and the objects go. Being local to their parent, they
  // can be compared on the hub and the final table wherever the donut stands there.
  const Vec3 eyes = Find("Eye")->LocalPosition(), cherry = Find("DonutBound")->Child(1)->LocalPosition();
  Taps({"Next"});
  Taps({"Hub"});
  ASSERT_EQ(Scenes::Active().name, "MealHub");
  EXPECT_EQ(Seen("DonutCardTick"), "ui/tick");

  for (const char* scene : {"MealHub", "MealFinal"}) {
    SCOPED_TRACE(scene);
    Visit(scene);
    EXPECT_EQ(Seen("Donut"), "donut/heart-fried");
    EXPECT_EQ(Seen("Cream"), "donut/heart-blue");
    EXPECT_EQ(Seen("Lines"), "donut/heart-loops");
    EXPECT_EQ(Seen("Eye"), "donut/eyes-lashes");
    EXPECT_LT(engine::Distance2D(Find("Eye")->LocalPosition(), eyes), 0.1);
    const List<ObjectRef> placed = Find("DonutBound")->Children();
    ASSERT_EQ(placed.Count(), 3);
    EXPECT_EQ(Seen(placed[1]), "pantry/cherry");
    EXPECT_LT(engine::Distance2D(placed[1]->LocalPosition(), cherry), 0.1);
    EXPECT_EQ(Seen(placed[2]), "donut/sugar-star");
    EXPECT_LT(engine::Distance2D(placed[2]->LocalPosition(), Vec3(0)), 130) << "a tap on the tray lands on the donut";
  }
}

TEST_F(DonutTest, TheHubShowsNeitherRemovedEyesNorTheLinesOfAnEarlierDonut) {
  Launch();
  // Plants a line pattern as if from an earlier donut. No lines are picked in D4, so the hub must
  // show none.
  cook::Get().lines = 1;
  Visit("D4");
  Taps({"PinkItem", "Iced"});
  Taps({"EyesTab", "First", "NoEyes", "Next"});
  Visit("MealHub");
  EXPECT_EQ(Seen("Cream"), "donut/flower-pink");
  EXPECT_EQ(Seen("Lines"), "");
  EXPECT_EQ(Seen("Eye"), "");
}

TEST_F(DonutTest, AFinishedDonutStaysOnTheHubWhileTheNextIsMade) {
  Launch();
  Visit("D4");
  Taps({"PinkItem", "Iced"});
  Taps({"LinesTab", "Third", "EyesTab", "Second", "Next"});
  // Goes back to the hub after each stage of the second donut and expects the first one whole:
  // flower, pink, loops and lashes.
  const auto expectFinished = [this](std::string_view after) {
    SCOPED_TRACE(after);
    Visit("MealHub");
    EXPECT_EQ(Seen("DonutCardTick"), "ui/tick");
    EXPECT_EQ(Seen("Donut"), "donut/flower-fried");
    EXPECT_EQ(Seen("Cream"), "donut/flower-pink");
    EXPECT_EQ(Seen("Lines"), "donut/flower-loops");
    EXPECT_EQ(Seen("Eye"), "donut/eyes-lashes");
  };
  expectFinished("its own finish");

  Taps({"DonutCard"});
  ASSERT_EQ(Scenes::Active().name, "D1");
  Visit("D2");
  Roll(-100, 200);
  Taps({"HeartItem"});
  expectFinished("another cutter");
  Visit("D3");
  EXPECT_EQ(Seen("Donut"), "donut/heart-raw") << "the new donut goes on";
  Visit("D4");
  // Next is not tapped, so this decoration stays unfinished and must not replace the one on the
  // hub.
  Taps({"BlueItem", "Iced", "EyesTab", "NoEyes"});
  expectFinished("another decoration begun");
}

using SoupTest = test::MealTest;

TEST_F(SoupTest, ThePotTakesOneThingAtATimeAndTheChosenBowlReachesTheHub) {
  Launch("S2");
  Taps({"Knob"});
  Drag("Water", "Mouth");
  Drag("Chicken", "Mouth");
  Run(5.1);
  EXPECT_EQ(Seen("ChickenIn"), "") << "it waits for the water";
  // Once the water is in, the chicken is offered: nothing else goes in by itself or out of turn.
  Drag("Salt", "Mouth");
  EXPECT_EQ(Seen("MintIn"), "");
  EXPECT_EQ(Seen("SaltIn"), "");

  // The list is in the order of the pot. At each turn a single hint is showing and starts at the
  // item due; a drop at (-300, 200) does not count, and the item can still be dragged to the mouth
  // afterwards.
  for (const std::string item : {"Chicken", "Onion", "Carrot", "Garlic", "Nuts", "Pasta", "Vermicelli", "Sauce",
                                 "Coriander", "Mint", "Salt", "Pepper"}) {
    SCOPED_TRACE(item);
    ASSERT_EQ(Cue::Showing().Count(), 1);
    EXPECT_LT(engine::Distance2D(Cue::Showing()[0]->Route()->from, Find(item)->Position()), 0.1);
    Drag(item, Vec2{-300, 200});
    EXPECT_EQ(Seen(item + "In"), "");
    Drag(item, "Mouth");
    EXPECT_NE(Seen(item + "In"), "");
    Run(1);
  }

  Drag("Spoon", "Mouth");
  Taps({"Next"});
  ASSERT_EQ(Scenes::Active().name, "S2") << "it is still being stirred";
  Run(10);
  EXPECT_EQ(Seen("Next/Face"), "ui/next");
  Taps({"Next", "BearItem", "CatItem", "Next"});
  Taps({"Menu"});
  EXPECT_EQ(Scenes::Active().name, "Selection");
  for (const char* scene : {"MealHub", "MealFinal"}) {
    Visit(scene);
    EXPECT_EQ(Seen("Soup"), "soup/bowl-cat") << scene;
  }
}

}  // namespace

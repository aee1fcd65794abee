// The spaghetti's real scenes: the pot's order, and what reaches the table.

#include <gmock/gmock.h>

#include "game/kit/cues.h"
#include "tests/game/recipes/pasta_fixture.h"

namespace {

using SpaghettiTest = test::PastaTest;

// Plays the real spaghetti scenes from the pot to the served plate. One test walks through the
// pot's ten items and tries a wrong item and a miss at each; the other makes a dish, follows it to
// the last scene and then starts again from the menu. Toppings and Layer read what lies on the
// plate.
TEST_F(SpaghettiTest, ThePotAsksForOneThingAtATimeAndItsNextButtonStays) {
  Begin("Spaghetti4");
  Choose("Knob");
  const std::vector<std::string> order{"Water",  "Chick",  "Sauce", "Balls",  "Onion",
                                       "Carrot", "Garlic", "Salt",  "Pepper", "Spoon"};
  for (auto item = order.begin(); item != order.end(); ++item) {
    SCOPED_TRACE(*item);
    // Neither the next thing out of turn nor a miss moves the step on.
    if (item + 1 != order.end()) Put(item[1], At("Mouth"));
    // Exactly one hint may show, and it has to belong to the item whose turn it is.
    ASSERT_EQ(Cue::Showing().Count(), 1);
    ASSERT_EQ(Cue::Showing()[0]->Owner(), Find(*item + "Hint"));
    const Vec2 home = At(*item);
    // This spot is away from the pot, so the item must return to within a unit of its place.
    Put(*item, {0, -330});
    EXPECT_NEAR(engine::Distance2D(At(*item), home), 0, 1);
    EXPECT_GT(At("Dummy").y, 1000);
    ASSERT_EQ(Cue::Showing().Count(), 1);
    // After a miss the reminder hand takes over from the item's own hint.
    EXPECT_EQ(Cue::Showing()[0]->Owner(), Find("ReminderHand"));
    Put(*item, At("Mouth"));
  }
  Run(10);
  Tap("Next");
  EXPECT_TRUE(Reaches("Spaghetti5"));
}

TEST_F(SpaghettiTest, TheServedDishIsTheChildsAndASecondGoStartsEmpty) {
  // Its card marks the dish done when it is chosen.
  Begin("Selection");
  ASSERT_TRUE(ChooseCard("spaghetti"));
  ASSERT_TRUE(Reaches("Spaghetti1"));
  Go("Spaghetti5");
  Put("Colander", At("Area"));
  Put("StewPot", At("Area"));
  // Tomato is chosen before pesto, and the plate must show the later sauce alone.
  for (const char* choice : {"TomatoItem", "PestoItem", "CheddarItem", "Next"}) Choose(choice);
  ASSERT_TRUE(Reaches("Spaghetti6"));
  EXPECT_EQ(Layer("SauceLayer"), "spaghetti/pesto-sauce");
  EXPECT_EQ(Layer("CheeseLayer"), "spaghetti/cheddar");

  Put("First", {80, -60});
  Put("Second", {-80, -60});
  Put("Third", {-400, 100});
  EXPECT_GT(At("Third").x, -200) << "a meatball that is let go beside the dish lands on it";
  // Moving the first meatball again adds none: three meatballs, an eye and basil make the five
  // counted below.
  Put("First", {120, -100});
  Put("EyeItem", {0, -40});
  Choose("BasilItem");
  const std::vector<std::string> made = Toppings();
  ASSERT_EQ(made.size(), 5);

  Tap("Next");
  ASSERT_TRUE(Reaches("Spaghetti7"));
  EXPECT_EQ(Layer("SauceLayer"), "spaghetti/pesto-sauce");
  EXPECT_EQ(Layer("CheeseLayer"), "spaghetti/cheddar");
  // The toppings must equal the earlier list, not just match it in number.
  EXPECT_EQ(Toppings(), made);

  ASSERT_TRUE(BackToTheCard("spaghetti"));
  EXPECT_TRUE(Shown("spaghetti/Tick"));
  Tap("spaghetti");
  ASSERT_TRUE(Reaches("Spaghetti1"));
  // Jumping straight to the last scene skips every choice, so whatever showed there would be left
  // over from the first dish.
  Go("Spaghetti7");
  EXPECT_EQ(Layer("SauceLayer"), "");
  EXPECT_EQ(Layer("CheeseLayer"), "");
  EXPECT_THAT(Toppings(), testing::IsEmpty());
}

}  // namespace

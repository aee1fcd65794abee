// What the samosa steps do beside the recipe's main path.

#include "engine/storage/prefs.h"
#include "game/kit/cues.h"
#include "game/recipes/recipe_step.h"
#include "tests/support/game_test.h"

namespace {

// Plays the samosa scenes with the pointer: frying four and putting out the stove, rolling the
// dough, and dropping a dough that has lost its number. Each visit to a scene goes through Enter,
// which lets 2.1 seconds pass before the first gesture.
class SamosasTest : public test::GameTest {
 protected:
  void Enter(const std::string& scene) {
    Launch(scene);
    Run(2.1);
  }
};

TEST_F(SamosasTest, FourAreFriedAndOnlyPuttingTheStoveOutTakesTheBoardOffTheMenu) {
  Enter("Selection");
  EXPECT_TRUE(Shown("SamosaBoard"));

  Enter("Samosa3");
  Tap("Knob");
  Run(1.1);
  Drag("Oil-0", "Pan");
  Run(4.1);
  // A drop 290 units beside the pan is a miss, so the fourth folded samosa has to stay.
  Drag("Plate-1", At("Pan") + Vec2{290, 0});
  EXPECT_TRUE(Find("Folded")->Children()[3]->IsActive() && !Shown("BackRaw") && !Shown("InHand"));

  // Progress is looked for before each drop, so it may only appear after the fourth.
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(Shown("Progress"));
    Drag("Plate-1", "Pan");
  }
  // The empty plate is still there, shrinking.
  Drag("Plate-1", "Pan");
  EXPECT_TRUE(Shown("Progress") && !Shown("InHand"));

  ASSERT_TRUE(WaitUntilShown("KnobArrow"));
  // The menu entry must still be 0 here; only the tap on the knob takes the board away.
  EXPECT_EQ(engine::Prefs::GetInt("MyMenu0"), 0);
  Tap("Knob");
  EXPECT_TRUE(Shown("Platter") && Shown("Next"));

  Enter("Selection");
  EXPECT_TRUE(!Shown("SamosaBoard") && Shown("Cards/samosas"));
}

TEST_F(SamosasTest, TheRollerWaitsForTheDoughAndWorksOnlyOverIt) {
  Enter("Samosa2");
  const Vec2 rest = At("Roller-1");
  Drag("Roller-1", "Board");
  Drag("Dough-0", At("Board") + Vec2{146, 0});
  EXPECT_FALSE(Shown("Ball") || Shown("Rolled") || Shown("BallInHand"));
  EXPECT_EQ(ExtensionMethods::getAlpha(Find("Dough-0")), 1);

  Drag("Dough-0", "Board");
  const auto roll = [&](float aside, int moves) {
    // The height alternates between 0 and 10 units, so successive moves keep the roller
    // travelling.
    for (int i = 0; i < moves; ++i) host->MoveTo(At("Board") + Vec2{aside, i % 2 * 10.F});
  };
  host->Press(rest);
  roll(-80, 10);
  EXPECT_FALSE(Shown("Rolled"));
  // About half the bar takes 107 moves, and 112 more finish it.
  roll(0, 107);
  EXPECT_NEAR(Find("ProgressFill")->LocalScale().x, 0.5, 0.02);
  roll(0, 112);
  EXPECT_NEAR(At("Roller-1").x, rest.x, 0.01);
  EXPECT_FALSE(Shown("Progress"));
}

TEST_F(SamosasTest, AThingWithoutAnIdIsIgnored) {
  Enter("Samosa2");
  Find("Dough-0")->name = "Stray";
  Drag("Stray", "Board");
  EXPECT_TRUE(Find<Cue>("RollHand")->IsShowing() && !Shown("Ball"));
}

}  // namespace

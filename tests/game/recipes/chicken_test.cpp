// The fried chicken's steps, in their own scenes, where the child does not do as the hand shows.

#include "engine/ui/image.h"
#include "game/kit/cues.h"
#include "tests/support/game_test.h"

namespace {

// These scenes cover the cutting, coating, frying and plating of the chicken, each started on its
// own through Begin, so no test depends on what an earlier step left behind. They mix right moves
// with wrong, early or repeated ones and look at which objects are shown.
class ChickenTest : public test::GameTest {
 protected:
  void Begin(const std::string& scene) {
    Launch(scene);
    Run(2);
  }

  /// A drag that leaps to `to`, and touches nothing on the way.
  void Leap(std::string_view name, std::string_view to) {
    host->Press(At(name));
    host->MoveTo(At(name) + Vec2{0, 10});
    host->MoveTo(At(to));
    host->Release(At(to));
  }

  // An ASSERT that fails here ends only this helper, so the calling test runs on. It also keeps an
  // empty route from being dereferenced.
  static void ExpectHint(std::string_view from, std::string_view to) {
    const auto route = Find<Cue>("Hand")->Route();
    ASSERT_TRUE(route);
    EXPECT_LT(engine::Distance2D(route->from, Find(from)->Position()), 0.01) << from;
    EXPECT_LT(engine::Distance2D(route->to, Find(to)->Position()), 0.01) << to;
  }
};

TEST_F(ChickenTest, TheKnifeCutsNothingOnAnEmptyBoard) {
  Begin("chickenCut");
  Drag("Knife-1", "Middle");
  Run(2);
  EXPECT_FALSE(Shown("Drumsticks") || Shown("Next"));

  Drag("Chicken-0", "Middle");
  Drag("Knife-1", "Middle");
  Run(1);
  EXPECT_TRUE(Shown("Drumsticks") && Shown("Next"));
  EXPECT_FALSE(Shown("Whole"));
}

TEST_F(ChickenTest, APieceCountsOnlyOnceItHasBeenDipped) {
  Begin("chickenMix");
  ExpectHint("Leg-0", "Middle");
  for (const auto& [leg, place] : {std::pair{"Leg-0", "FirstCoated"}, {"Leg-1", "SecondCoated"}}) {
    SCOPED_TRACE(leg);
    // The same leap is made before and after the dip, so only the dip can explain why the place
    // fills the second time.
    Leap(leg, place);
    EXPECT_FALSE(Shown(place));

    Leap(leg, "Middle");
    EXPECT_EQ(Find<engine::Image>(leg)->sprite, Content::FindSprite("fried-chicken/dipped-leg"));
    EXPECT_FALSE(Shown(place));

    Leap(leg, place);
    EXPECT_TRUE(Shown(place) && !Shown(leg));
  }
}

TEST_F(ChickenTest, TheStoveLightsOnceAndFriesAfterTheThirdThing) {
  Begin("chickenFry1");
  Tap("Knob");
  Run(1);
  // The lighting message is sent again directly, and the oil must still be at its full scale of 1.
  Find("Step")->Send("onstove");
  EXPECT_FLOAT_EQ(Find("Oil-0")->LocalScale().x, 1);

  for (const char* thing : {"Oil-0", "Garlic-1", "Chicken-2"}) {
    Drag(thing, "Pan");
    Run(2.8);
    EXPECT_FALSE(Shown("Progress")) << thing;
    Run(0.4);
  }
  // If the bar starts about 3 seconds after the last drop, 0.2 + 2.3 = 2.5 seconds have filled
  // half of it, and 2.7 more pass a five-second end.
  Run(2.3);
  EXPECT_NEAR(Find("ProgressFill")->LocalScale().x, 0.5, 0.05);
  EXPECT_FALSE(Shown("Next"));
  Run(2.7);
  EXPECT_TRUE(Shown("Next") && !Shown("Progress"));
}

TEST_F(ChickenTest, EachThingCountsAtItsOwnPlaceAndTheSeventhEndsThePlating) {
  Begin("chickenPlate");
  ExpectHint("Piece-0", "LeftLeg");
  Drag("Piece-0", "RightLeaf");
  EXPECT_FALSE(Shown("LeftLeg") || Shown("RightLeaf"));

  const std::pair<const char*, const char*> moves[] = {
      {"Piece-0", "LeftLeg"},  {"Piece-1", "RightLeg"},  {"Piece-2", "Wing"},      {"Leaf-0", "LeftLeaf"},
      {"Leaf-1", "RightLeaf"}, {"Lemon-0", "LeftLemon"}, {"Lemon-1", "RightLemon"}};
  for (const auto& [thing, place] : moves) {
    // Checked before each move, so six filled places are still too few.
    EXPECT_FALSE(Shown("Done"));
    Drag(thing, place);
    Run(0.1);
    EXPECT_TRUE(Shown(place)) << thing;
  }
  EXPECT_TRUE(Shown("Done"));
}

}  // namespace

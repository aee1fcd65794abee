// What the meal's scenes share: hit tests, delayed hiding, extras and strokes.

#include "engine/audio/audio_source.h"
#include "game/kit/extension_methods.h"
#include "game/recipes/meal/extras.h"
#include "tests/support/game_test.h"

namespace {

using engine::Audio::TimesPlayed;

// Checks the meal's shared helpers on tiny scenes written inline. OpenDish lays a dish 400 wide
// and one draggable extra, and Place puts copies of that extra on the dish, so a test must open
// the dish before it places anything. The other tests open scenes of their own with just the
// objects they measure.
class MealToolkitTest : public test::GameTest {
 protected:
  void OpenDish() {
    Open(R"(
- use: Kitchen
- {name: Dish, size: 400, BoxTrigger: {}}
- {name: Extra, sprite: pantry/olive, BoxTrigger: {}, drag: {cam: Main Camera}, Draggable: {Drag: self.onDrag}}
)");
  }
  // Takes stage units and divides by 72 for placeExtra. The positions captured later are in stage
  // units again: an extra placed at {49, 0} is read back from bPos as 49.
  static ObjectRef Place(Vec2 stage) { return cook::placeExtra(Find("Extra"), Find("Dish"), {stage / 72.F, 0}); }
};

TEST_F(MealToolkitTest, HitTestsAreStrictAndLopsided) {
  Open("[{name: A, size: 100}, {name: B, size: 100}]");
  struct Case {
    Vec3 at;
    int local, world;
  };
  // Each offset is tried as B's local position for checkHit, then as its world position for
  // checkHit2. To the right 40 hits and 60 misses, yet 90 to the left still hits for checkHit, and
  // {-90, 0} is the one case where the two differ.
  for (const auto& [at, local, world] : {Case{{40, 0, 0}, 1, 1}, Case{{60, 0, 0}, 0, 0}, Case{{-90, 0, 0}, 1, 0},
                                         Case{{0, -90, 0}, 1, 1}, Case{{0, 100, 0}, 0, 0}}) {
    SCOPED_TRACE(fmt::format("{}, {}", at.x, at.y));
    Find("B")->SetLocalPosition(at);
    EXPECT_EQ(cook::checkHit(Find("A"), Find("B")), local);
    Find("B")->SetPosition(at);
    EXPECT_EQ(cook::checkHit2(Find("A"), Find("B")), world);
  }
}

TEST_F(MealToolkitTest, TimeHideHidesAtOnceAndDeactivatesLater) {
  Open("[{name: Jug, sprite: pantry/milk-jug}]");
  cook::timeHide(Find("Jug"), 2);
  EXPECT_EQ(ExtensionMethods::getAlpha(Find("Jug")), 0);
  Run(1.9);
  EXPECT_TRUE(Shown("Jug"));
  Run(0.2);
  EXPECT_FALSE(Shown("Jug"));
}

TEST_F(MealToolkitTest, OnlyACopyGoesAndOnlyWhenItLeavesTheDish) {
  OpenDish();
  const ObjectRef below = Place({0, 0}), above = Place({0, 0});
  // The original Extra lies over both copies, so this drag takes it off the dish, and it stays.
  // The next takes the upper copy to -150, inside the dish's half width of 200, and the last takes
  // it to -400, outside.
  host->Drag({0, 0}, {400, 0});
  EXPECT_TRUE(Shown("Extra"));
  host->Drag({0, 0}, {-150, 0});
  Step();
  EXPECT_TRUE(below && above);
  host->Drag({-150, 0}, {-400, 0});
  Step();
  EXPECT_TRUE(below);
  EXPECT_FALSE(above);
}

TEST_F(MealToolkitTest, TheFirstFiftyExtrasAreKept) {
  OpenDish();
  cook::State& meal = cook::Get();
  EXPECT_EQ(cook::captureExtras(meal.bItems, meal.bPos), 0);
  // The places run from x = 0 to x = 52. Fifty are kept and the last is at 49, so it is the three
  // latest that are dropped.
  for (int i = 0; i < 53; ++i) Place({i, 0});
  EXPECT_EQ(cook::captureExtras(meal.bItems, meal.bPos), 50);
  EXPECT_NEAR(meal.bPos.back().x, 49, 0.01);
}

TEST_F(MealToolkitTest, TapsSwipesAndRubbingAllStrikeUntilTheAreaTurnsDeaf) {
  Open("[{use: Kitchen}, {name: Area, size: 600, StrokeArea: {Stroke: chop.Play}}]");
  Tap("Area");
  host->Drag({0, 0}, {50, 0});
  EXPECT_EQ(TimesPlayed("chop"), 2);

  Run(1);
  host->Press({0, 0});
  const auto rub = [&] {
    for (int frame = 0; frame < 60; ++frame) host->MoveTo({frame % 2 ? -100 : 100, 0});
  };
  rub();
  EXPECT_EQ(TimesPlayed("chop"), 5);
  // The finger is still down from the first rub, so this shows that a stroke already under way
  // goes quiet too.
  cook::Drag(Find("Area"), false);
  rub();
  host->Release({0, 0});
  EXPECT_EQ(TimesPlayed("chop"), 5);
}

}  // namespace

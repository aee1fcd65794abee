// A rubbing hand: what it acts out over the guide's route, and when.

#include "game/kit/rub_cue.h"
#include "game/kit/cues.h"
#include "game/kit/extension_methods.h"
#include "tests/support/game_test.h"

namespace {

using ExtensionMethods::arrowhandAnim;
using ExtensionMethods::HideHand;

class RubCueTest : public test::GameTest {
 protected:
  void SetUp() override {
    Open(R"(
- use: Kitchen
- {name: Tool, at: [400, -100], size: 120, Draggable: {}}
- {name: Bowl, at: [-300, 0]}
- {name: A, at: [-100, 0], alpha: 0}
- {name: B, at: [100, 0], alpha: 0}
- {name: Done, at: [100, 0], alpha: 1}
- {name: Guide, active: false}
- use: ProgressBar
- {use: RubHand, name: Rubbing, with: {guide: Guide, tool: Tool, over: [A, B, Done], stroke: [60, 0], strokes: 2,
                                       bar: Progress, barAt: [0, -150]}})");
  }

  static Vec2 HandAt() { return Vec2(Find("Rubbing")->Position()) * 72.F; }
  static bool HandShows() { return Find<Cue>("Rubbing")->IsShowing(); }
  /// The hand's places over one run, from where it is now until it jumps back to where it started.
  std::vector<Vec2> OneRun() {
    std::vector<Vec2> places{HandAt()};
    for (Step(); engine::Distance2D(HandAt(), places.front()) > 1 || places.size() < 60; Step()) {
      places.push_back(HandAt());
      if (places.size() > 600) break;
    }
    return places;
  }
};

TEST_F(RubCueTest, ItLeadsFromTheToolAndStrokesOverWhatIsLeftOnlyWhileTheGuideRuns) {
  Step();
  EXPECT_FALSE(HandShows());
  arrowhandAnim(Find("Guide"), Find("Tool"), Find("A"), 1);
  Step();
  ASSERT_TRUE(HandShows());
  EXPECT_TRUE(Shown("Progress"));
  EXPECT_LT(engine::Distance2D(At("Progress"), {0, -150}), 1) << "beside the middle of A and B";

  const std::vector<Vec2> run = OneRun();
  EXPECT_LT(engine::Distance2D(run.front(), {400, -100}), 1);
  EXPECT_NEAR(run.size() / 60.F, Find<RubCue>("Rubbing")->RunSeconds(), 0.05F);
  // After the lead, the strokes spread over A and B, the opaque one being done, and no further.
  float least = 1e9F, most = -1e9F;
  for (size_t i = 60; i < run.size(); ++i) {
    least = std::min(least, run[i].x);
    most = std::max(most, run[i].x);
    EXPECT_NEAR(run[i].y, 0, 1);
  }
  EXPECT_LT(least, -130);
  EXPECT_GT(most, 130);
  EXPECT_GT(least, -161);
  EXPECT_LT(most, 161);

  HideHand(Find("Guide"));
  Step();
  EXPECT_FALSE(HandShows());
}

TEST_F(RubCueTest, ARouteFromElsewhereIsAPlainSlideAndAMissedRubIsShownAgainAsARub) {
  arrowhandAnim(Find("Guide"), Find("Bowl"), Find("A"), 1);
  Step(30);
  EXPECT_FALSE(Find<RubCue>("Rubbing")->IsRubbing());
  EXPECT_LT(engine::Distance2D(HandAt(), At("Guide")), 1);

  arrowhandAnim(Find("Guide"), Find("Tool"), Find("A"), 1);
  Step();
  ASSERT_TRUE(Find<RubCue>("Rubbing")->IsRubbing());
  // A drag that begins hides the guide, as the controllers do, and the step shows nothing after it.
  HideHand(Find("Guide"));
  host->Drag(At("Tool"), {0, -300});
  Step();
  EXPECT_TRUE(Cue::Showing().empty());
  ASSERT_TRUE(host->RunUntil([] { return HandShows(); }, 3)) << "the kitchen's reminder";
  EXPECT_TRUE(Find<RubCue>("Rubbing")->IsRubbing());
  EXPECT_FALSE(Find<Cue>("ReminderHand")->IsShowing());
}

}  // namespace

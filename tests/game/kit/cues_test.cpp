// Cues lie where they hide nothing else that the child could take, keep their size, and count the taps still wanted.

#include "game/kit/cues.h"
#include "tests/game/kit/kit_fixture.h"

namespace {

using engine::Distance;
using engine::kStageUnitsPerWorldUnit;

class CuesTest : public test::KitTest {
 protected:
  /// The hand's axes on the stage: (1, 0) and (0, 1) when it is drawn as painted.
  static std::pair<Vec2, Vec2> StageAxes(std::string_view name) {
    const engine::Affine world = Find(name)->LocalToWorld();
    return {world.xAxis * kStageUnitsPerWorldUnit, world.yAxis * kStageUnitsPerWorldUnit};
  }
};

TEST_F(CuesTest, TheHandKeepsItsSizeUprightAndStartsOnTheThingWhereverThatIs) {
  Open(R"(
- name: Bowl
  at: [-300, 0]
  scale: 0.62
  rotate: 30
  children:
    - {name: Stick, at: [60, 0], size: 120, Image: {}}
    - {use: Hand, name: StickHand, with: {from: Stick, to: Plate}}
- {name: Plate, at: [300, 100], size: 120, Image: {}}
)");
  Find("StickHand")->SetActive(true);
  Step(2);
  const auto [x, y] = StageAxes("StickHand");
  EXPECT_THAT(x, test::IsAt(1, 0));
  EXPECT_THAT(y, test::IsAt(0, 1));
  ASSERT_TRUE(Find<Cue>("StickHand")->Route());
  EXPECT_LT(Distance(Find<Cue>("StickHand")->Route()->from, Find("Stick")->Position()), 0.01F);

  // The stick goes elsewhere while the hand shows: the hand starts from there.
  Find("Stick")->SetPosition(Find("Stick")->Position() + Vec3(-1, -1, 0));
  Step(2);
  EXPECT_LT(Distance(Find<Cue>("StickHand")->Route()->from, Find("Stick")->Position()), 0.01F);
  EXPECT_THAT(StageAxes("StickHand").first, test::IsAt(1, 0));
}

TEST_F(CuesTest, TheHandTurnsOrMirrorsAwayFromWhatElseCouldBeTaken) {
  struct Case {
    std::string neighbours;
    Vec2 x, y;  ///< The axes that it is drawn with.
  };
  // The onion's neighbours lie where the hand's palm would: below it, on the right, the left or both.
  const std::string right = "- {name: Potato, at: [-240, -80], size: 110, Image: {}, Button: {}}\n";
  const std::string left = "- {name: Carrot, at: [-360, -80], size: 110, Image: {}, Button: {}}\n";
  for (const Case& each :
       {Case{"", {1, 0}, {0, 1}}, Case{right, {-1, 0}, {0, 1}}, Case{right + left, {-1, 0}, {0, -1}}}) {
    Open(R"(
- {name: Onion, at: [-300, 0], size: 110, Image: {}, Button: {}}
- {name: Pan, at: [300, 0], size: 200, Image: {}}
- {use: Hand, name: OnionHand, with: {from: Onion, to: Pan}}
)" + each.neighbours);
    Find("OnionHand")->SetActive(true);
    Step(2);
    const auto [x, y] = StageAxes("OnionHand");
    EXPECT_THAT(x, test::IsAt(each.x.x, each.x.y)) << each.neighbours;
    EXPECT_THAT(y, test::IsAt(each.y.x, each.y.y)) << each.neighbours;
  }
}

TEST_F(CuesTest, AnArrowPointsFromASideWhereItCoversNothing) {
  struct Case {
    std::string scene;
    float turn;
  };
  const std::string knob = "- {name: Knob, at: [0, -200], size: 110, Image: {}, Button: {}}\n";
  const std::string pan = "- {name: Pan, tag: KeepClear, at: [0, -40], size: [360, 180], Image: {}}\n";
  const std::string lid = "- {name: Lid, at: [130, -200], size: 110, Image: {}, Button: {}}\n";
  // One that waits for its turn, deaf until then, counts all the same.
  const std::string deafLid = "- {name: Lid, at: [130, -200], size: 110, input: false, Image: {}, Button: {}}\n";
  const std::string arrow = "- {use: Arrow, name: KnobArrow, at: [0, -200], active: true}\n";
  const std::string edge =
      "- {name: Knob, at: [0, 300], size: 80, Image: {}, Button: {}}\n"
      "- {use: Arrow, name: KnobArrow, at: [0, 300], active: true}\n";
  for (const Case& each : {Case{knob + arrow, 0}, Case{knob + pan + arrow, -90}, Case{knob + pan + lid + arrow, 90},
                           Case{knob + pan + deafLid + arrow, 90}, Case{edge, -90}}) {
    Open(each.scene);
    Step(2);
    EXPECT_NEAR(Find("KnobArrow")->LocalRotation().z, each.turn, 0.01F) << each.scene;
    // The point that it shows stays the knob's.
    EXPECT_THAT(At("KnobArrow"), test::IsAt(At("Knob").x, At("Knob").y));
  }
}

TEST_F(CuesTest, AnArrowWithPipsAsksForTheTapsThatAreLeft) {
  Open(R"(
- {name: Crank, at: [0, 0], size: 120, Image: {}, Button: {OnClick: CrankTaps.Tap}}
- {use: Taps, name: CrankTaps, at: [0, -100], with: {count: 3}}
- {use: Arrow, name: CrankArrow, at: [0, 0], active: true, with: {taps: CrankTaps}}
- {use: Arrow, name: PlainArrow, at: [300, 0], active: true}
)");
  const Ref<Cue> cue = Find<Cue>("CrankArrow");
  EXPECT_EQ(cue->TapsShown(), 3);
  EXPECT_EQ(Find("CrankTaps")->ChildCount(), 3);
  EXPECT_EQ(Find<Cue>("PlainArrow")->TapsShown(), 1);

  Tap("Crank");
  Run(0.5);
  EXPECT_EQ(cue->TapsShown(), 2);
  EXPECT_THAT(Vec2(Find("CrankTaps")->Child(2)->LocalScale()), test::IsAt(0, 0));
  EXPECT_THAT(Vec2(Find("CrankTaps")->Child(1)->LocalScale()), test::IsAt(1, 1));
  Tap("Crank");
  Tap("Crank");
  Tap("Crank");
  Run(0.5);
  // None left: the step is over, and a cue that still shows asks for one.
  EXPECT_EQ(cue->TapsShown(), 1);

  Call("CrankTaps", "Reset");
  EXPECT_EQ(cue->TapsShown(), 3);
  EXPECT_THAT(Vec2(Find("CrankTaps")->Child(2)->LocalScale()), test::IsAt(1, 1));

  // Shown again, for the next thing of its kind, the row is whole again.
  Tap("Crank");
  Find("CrankTaps")->SetActive(false);
  EXPECT_EQ(cue->TapsShown(), 1);
  Find("CrankTaps")->SetActive(true);
  EXPECT_EQ(cue->TapsShown(), 3);
}

TEST_F(CuesTest, AHandShowsTheStrokesLeftOfTheToolThatItTakes) {
  Open(R"(
- {name: Board, at: [0, 0], size: 120}
- name: Knife
  at: [-400, 0]
  size: 120
  Image: {}
  Draggable: {}
  children: [{use: Taps, name: KnifeTaps, at: [0, 100], with: {count: 4, keep: true}}]
- {name: Plate, at: [400, 0], size: 120, Image: {}, Draggable: {}}
- {use: Hand, name: KnifeHand, with: {from: Knife, to: Board}}
- {use: Hand, name: PlateHand, with: {from: Plate, to: Board}}
)");
  Find("KnifeHand")->SetActive(true);
  Find("PlateHand")->SetActive(true);
  Run(0.5);
  const Ref<Cue> knifeHand = Find<Cue>("KnifeHand");
  EXPECT_EQ(knifeHand->TapsShown(), 4);
  EXPECT_EQ(Find<Cue>("PlateHand")->TapsShown(), 1);

  // The knife leaves its place for a stroke: its row keeps the count and pops the pip once it is back.
  Find("Knife")->SetActive(false);
  Call("KnifeTaps", "Tap");
  Find("Knife")->SetActive(true);
  EXPECT_EQ(knifeHand->TapsShown(), 3);
  Run(0.5);
  EXPECT_THAT(Vec2(Find("KnifeTaps")->Child(3)->LocalScale()), test::IsAt(0, 0));
  EXPECT_THAT(Vec2(Find("KnifeTaps")->Child(2)->LocalScale()), test::IsAt(1, 1));
}

TEST_F(CuesTest, ACueThatCannotChooseItsSideIsRefused) {
  for (const auto& [yaml, complaint] : std::vector<std::pair<std::string, std::string>>{
           {"- {name: Arrow, Cue: {turns: [0, 90]}}", "'turns' and 'mirrors' need a 'body'"},
           {"- {name: Other}\n- {name: Arrow, Cue: {body: Other}}", "its 'body' must lie inside it"},
           {"- {name: Row, TapCount: {count: 0, pip: ui/pip}}", "'count' and 'perRow' must be at least 1"}}) {
    Open(yaml);
    ExpectLog(complaint);
    ExpectLog("Fixture");
  }
}

}  // namespace

TEST_F(CuesTest, AHandHiddenByADragBeforeTheReminderSawItIsShownAgainFromWhereTheThingLies) {
  const Vec2 missed{-300, -200};
  for (const bool snapsBack : {true, false}) {
    Open(fmt::format(R"(
- {{name: Reminder, CueReminder: {{hand: ReminderHand}}, children: [{{use: Hand, name: ReminderHand}}]}}
- {{name: Mouth, at: [300, 100], size: 120, Image: {{}}}}
- name: Jug
  at: [-300, 0]
  size: 130
  Image: {{}}
  DragReaction: {{box: Mouth, _snapBack: {}, BeginDrag: [JugHand.Hide]}}
  children: [{{use: Hand, name: JugHand, with: {{from: Jug, to: Mouth}}}}]
- {{name: Ladle, at: [0, -150], size: 130, Image: {{}}, DragReaction: {{_isActive: false, box: Mouth}}}}
)",
                     snapsBack));
    // A finger is already on the jug when the step offers its hand, after the reminder has looked in this frame; the
    // finger pulls in the next frame, which hides the hand before the reminder looks again.
    host->Press(At("Jug"));
    Find("JugHand")->SetActive(true);
    host->MoveTo(missed);
    ASSERT_FALSE(Shown("JugHand"));
    host->Release(missed);
    // Then the child fiddles with something whose turn has not come.
    host->Drag(At("Ladle"), At("Mouth"));

    ASSERT_TRUE(host->RunUntil([] { return Shown("ReminderHand"); }, 3)) << snapsBack;
    Step();
    const std::optional<engine::Tween::Route> route = Find<Cue>("ReminderHand")->Route();
    ASSERT_TRUE(route);
    EXPECT_LT(Distance(route->from, Find("Jug")->Position()), 0.01F) << snapsBack;
    EXPECT_LT(Distance(route->to, Find("Mouth")->Position()), 0.01F);
  }
}

// The fish, fries and frying controllers, where a child strays from the hints.

#include "game/kit/cues.h"
#include "game/recipes/recipe_step.h"
#include "tests/support/game_test.h"

namespace {

using engine::Audio::TimesPlayed;
using ExtensionMethods::getAlpha;
using ExtensionMethods::GetSprite;

// Some tests launch the real salmon and fries scenes, while the last two build small scenes that
// hold just what FryManager and FryMeat refer to. They drag and tap out of turn, too often or too
// early, and send messages directly to the step where input alone might not reach it. Pictures,
// hints, alphas and sound counts then tell whether the extra action was ignored.
class FryingTest : public test::GameTest {
 protected:
  static bool Shows(std::string_view object, const std::string& sprite) {
    return GetSprite(Find(object)) == Content::FindSprite(sprite);
  }
  static bool HintStartsAt(std::string_view object) {
    const auto route = Find<Cue>("Hand")->Route();
    // The order matters: the route is tested before it is dereferenced, since it can be empty.
    return Shown("Hand") && route && engine::Distance2D(route->from, Find(object)->Position()) < 0.01F;
  }
};

TEST_F(FryingTest, FishIsCutInSixTimedPictures) {
  Launch("GrilledSalmon1");
  ASSERT_TRUE(WaitUntilShown("Hand"));
  Drag("1", "Fish");
  Drag("0", "Fish");
  // The fish is still whole after 0.4 seconds of running. With a picture every 0.2 seconds, cut-1
  // is seen at 0.6 and the portions at 1.6.
  Run(0.4);
  EXPECT_TRUE(Shows("Fish", "grilled-salmon/whole"));
  for (const std::string picture : {"cut-1", "cut-2", "cut-3", "cut-4", "cut-5", "portions"}) {
    Run(0.2);
    EXPECT_TRUE(Shows("Fish", "grilled-salmon/" + picture)) << picture;
  }
  Run(3);
  EXPECT_TRUE(Shows("Fish", "grilled-salmon/portions") && HintStartsAt("1") && !Shown("Cutting"));
}

TEST_F(FryingTest, FishFriesToTheEndAndOnlyOnce) {
  Launch("GrilledSalmon3");
  ASSERT_TRUE(WaitUntilShown("Arrow"));
  Tap("Knob");
  Drag("OnPlate", "InPan");
  Run(4);
  // A tap in the middle of the frying must do nothing, so the knob has sounded once, for the
  // lighting.
  Tap("Knob");
  EXPECT_EQ(TimesPlayed("knob"), 1);

  ASSERT_TRUE(WaitUntilShown("Arrow", 2));
  Tap("Knob");
  ASSERT_TRUE(WaitUntilShown("Next"));
  Drag("OnPlate", "InPan");
  EXPECT_TRUE(Shown("OnPlate") && Shows("OnPlate", "grilled-salmon/grilled"));
}

TEST_F(FryingTest, ThereIsNoThirdPortion) {
  Launch("GrilledSalmon4");
  ASSERT_TRUE(WaitUntilShown("Hand"));
  Drag("Portion", "Plate");
  EXPECT_TRUE(HintStartsAt("Source"));
  Drag("Portion", "Plate");

  // Plays a third drag by messages to the step, placing the portion on the plate by hand. The
  // count of two plops shows that it was not served.
  Find("Step")->Send("BeginDrag", Find("Portion"));
  Find("Portion")->SetPosition(Find("Plate")->Position());
  Find("Step")->Send("EndDrag");
  EXPECT_TRUE(WaitUntilShown("Next"));
  EXPECT_EQ(TimesPlayed("plop"), 2);
}

TEST_F(FryingTest, PotatoHintsStartAtTheNextToolAndAFinishedToolIsDeaf) {
  Launch("Fries1");
  Run(1.5);
  // Uses a tool for its full number of strokes, waiting for it to come back after each, then drags
  // it once more. The drop count is taken just before that extra drag, so the sounds of earlier
  // tools do not matter.
  const auto work = [&](const char* tool, int strokes) {
    EXPECT_TRUE(HintStartsAt(tool)) << tool;
    for (int i = 0; i < strokes; ++i) {
      Drag(tool, "OnBoard");
      ASSERT_TRUE(WaitUntilShown(tool, 2));
    }
    const int drops = TimesPlayed("drop");
    Drag(tool, "OnBoard");
    EXPECT_EQ(TimesPlayed("drop"), drops) << tool;
    Run(1);
  };

  Drag("Potato-0", "Board");
  work("Peeler-2", 3);
  work("Knife-3", 4);
  Tap("CutButton");
  Run(1.1);
  Drag("Slices-4", "Board");
  work("Knife-5", 4);
  EXPECT_TRUE(Shown("Next") && Shows("OnBoard", "fries/fingers-4"));
}

TEST_F(FryingTest, EveryItemMustBeFullyFriedAndTheNextStepComesOnce) {
  // A and B report to MeatClick with their own index, which also picks their cover and arrow.
  // Unused fills the references that this test has no need of.
  Open(R"(
- use: Kitchen
- {name: A, at: [-200, 0], size: 120, alpha: 0, input: false, Button: {OnClick: Step.MeatClick(0)}}
- {name: B, at: [200, 0], size: 120, alpha: 0, input: false, Button: {OnClick: Step.MeatClick(1)}}
- {name: Covers, children: [{name: CoverA}, {name: CoverB}]}
- {name: Arrows, children: [{name: ArrowA}, {name: ArrowB}]}
- {name: Frame, active: false, children: [{name: Bar}]}
- {name: Unused}
- name: Step
  FryManager: {fryObjs: [A, B], fryDummyObjs: Covers/*, arrows: Arrows/*, loadbar: Frame, bar: Bar, NextStep: ding.Play,
               clickSnd: knob, finishSnd: finish, stoveSnd: sizzle, btn: Unused, arrow: Unused, fryP: Unused,
               dragTool1: Unused, doneBtn: Unused, nextBtn: Unused, moreBtn: Unused}
)");
  Find("Step")->Send("EnableMeatClick");
  Tap("A");
  // One tap fills 0.025, a fortieth of the bar: two items at twenty taps each.
  EXPECT_FLOAT_EQ(Find("Bar")->LocalScale().x, 0.025F);
  EXPECT_TRUE(Shown("Frame") && Shown("ArrowB") && !Shown("ArrowA"));

  // A has now had 46 taps, but it stops counting at 20, so the bar stays at 20/40 = 0.5. Nineteen
  // taps on B make 39/40, one short of the end.
  for (int i = 0; i < 45; ++i) Tap("A");
  EXPECT_EQ(Find("Bar")->LocalScale().x, 0.5F);
  EXPECT_EQ(Find("CoverA")->LocalScale().x, 0);
  for (int i = 0; i < 19; ++i) Tap("B");
  EXPECT_EQ(TimesPlayed("ding"), 0);

  Tap("B");
  EXPECT_EQ(TimesPlayed("ding"), 1);
  Find("Step")->Send("MeatClick", 1);
  EXPECT_EQ(TimesPlayed("ding"), 1);
  EXPECT_FALSE(Shown("Frame"));
}

TEST_F(FryingTest, MinceIsPouredFriedScoopedAndServed) {
  Open(R"(
- use: Kitchen
- define: Prop
  object: {sprite: kitchen/spatula, Draggable: {Begin: Step.OnBeginDrag(self), Drag: Step.OnDrag, End: Step.OnEndDrag}}
- {name: Pan, children: [{name: Oil, alpha: 0}, {name: Raw, alpha: 0}, {name: Fried, alpha: 0}]}
- {use: Prop, name: Stray, at: [-300, -150]}
- {use: Prop, name: "0", at: [-500, 100]}
- {use: Prop, name: "1", at: [-300, 100], input: false, children: [{name: Mince}]}
- {use: Prop, name: "2", at: [300, 100], input: false}
- {name: Pours, children: [{name: OilPour, active: false}, {active: false}]}
- {name: Served, at: [480, -180], active: false}
- {name: Frame, active: false, children: [{name: Bar, scale: [0, 1]}]}
- {name: Next, active: false}
- name: Step
  FryMeat: {GameSnd: [none, clink, plop, pour, sizzle], HandAnim: Hand, BowlHit: Pan, FinalMeat: Served, Loader: Frame,
            LoaderBar: Bar, NextArrow: Next, AnimArrr: Pours/*, PropsArr: ["0", "1", "2"], VisibleArr: Pan/*,
            MeatFryFinal: kitchen/ladle, EmptySpoon: kitchen/wooden-spoon, PlayAnimOn: [false, false]}
)");
  // Stray sends the same drag messages but is not in PropsArr, so the hint must stay at the first
  // prop.
  Drag("Stray", "Pan");
  EXPECT_TRUE(HintStartsAt("0"));
  // A drop at height 146 misses the pan and one at 142 hits it, which pins the edge of its reach
  // between the two.
  Drag("0", Vec2{0, 146});
  EXPECT_FALSE(Shown("OilPour"));

  Drag("0", Vec2{0, 142});
  EXPECT_TRUE(Shown("OilPour") && !Shown("0"));
  Run(1.7);
  EXPECT_TRUE(Shown("0") && !Shown("OilPour") && HintStartsAt("1"));
  EXPECT_EQ(getAlpha(Find("Oil")), 1);

  Drag("1", "Pan");
  Run(4);
  EXPECT_TRUE(Shown("Frame") && !Shown("Mince"));
  // The spoon is dragged to the plate while the mince still fries; nothing may be served by that.
  Drag("2", "Served");
  ASSERT_TRUE(WaitUntilShown("Hand", 3));
  EXPECT_FALSE(Shown("Served") || Shown("Frame"));
  EXPECT_EQ(getAlpha(Find("Fried")), 1);

  Drag("2", "Pan");
  EXPECT_TRUE(Shows("2", "kitchen/ladle"));
  // Alpha is not negative here, so a sum of 0 means that the raw and the fried picture are both
  // gone from the pan.
  EXPECT_EQ(getAlpha(Find("Raw")) + getAlpha(Find("Fried")), 0);
  Run(0.5);
  EXPECT_TRUE(HintStartsAt("2"));
  EXPECT_GT(engine::Distance2D(At("Hand"), At("2")), 100) << "the hand must travel towards the plate";

  Drag("2", "Served");
  Run(0.5);
  EXPECT_TRUE(Shown("Served") && Shown("Next") && !Shown("Hand") && Shows("2", "kitchen/wooden-spoon"));
}

}  // namespace

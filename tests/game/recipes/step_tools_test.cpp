// The step tools, played with the pointer.

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/kit/cues.h"
#include "game/kit/motions.h"
#include "game/recipes/recipe_step.h"
#include "tests/support/game_test.h"

namespace {

using engine::Audio::TimesPlayed;
using ExtensionMethods::getAlpha;

// Plays the shared step tools on small scenes: rubbing, pasting, picking, cooking on a stove,
// carrying with tongs and waiting for a turn. Lay opens a scene with the common kitchen parts, and
// Scrub or a plain drag works the tool. Progress is then read from alpha, scale, visibility and
// the hand's route. Several tests hang a counter with a target of two on the completion event, so
// that a second completion would show up as the object Twice.
class StepToolTest : public test::GameTest {
 protected:
  void Lay(const std::string& objects) {
    Open(
        "- use: Kitchen\n- use: ProgressBar\n- use: Arrow\n- {name: Run, active: false, Image: {}}\n"
        "- {name: Next, active: false}\n" +
        objects);
    // A little over a second passes before a test touches anything.
    Run(1.1);
  }

  /// One drag that goes to and fro at each of `places`.
  void Scrub(const std::string& tool, const std::vector<Vec2>& places, int frames) {
    host->Press(At(tool));
    for (const Vec2& place : places) {
      // The pointer jumps between 8 units left and 8 units right, so every move after the first at
      // a place covers 16 units and counts as rubbing.
      for (int i = 0; i < frames; ++i) host->MoveTo(place + Vec2{i % 2 ? 8 : -8, 0});
    }
    host->Release(places.back());
  }

  static bool HandLeadsTo(const std::string& name, const std::string& hand = "Hand") {
    return HandLeadsTo(At(name), hand);
  }
  /// A rubbing tool's own hand rubs about the middle of what is left to do.
  static bool HandLeadsTo(Vec2 place, const std::string& name) {
    const Ref<Cue> hand = Find<Cue>(name);
    // The route's end is in world units, so it is scaled by 72 before being compared to within one
    // stage unit.
    return hand->IsShowing() && engine::Distance2D(hand->Route()->to * 72.F, place) < 1;
  }
  // The Image has a render alpha of its own, which is read here in place of the object's alpha
  // from getAlpha.
  static float RenderAlpha(const std::string& name) { return Find<engine::Image>(name)->RenderAlpha(); }
};

TEST_F(StepToolTest, RubbingLeadsToWhatIsLeftAndCompletesOnce) {
  // Run both ways: layers that start hidden and are brought out, and layers that start visible and
  // are rubbed off.
  for (const bool reveals : {true, false}) {
    SCOPED_TRACE(reveals);
    Lay(fmt::format(R"(
- {{name: A, at: [-200, 0], alpha: {0}}}
- {{name: B, at: [200, 0], alpha: {0}}}
- {{name: C, at: [200, 0], alpha: {0}}}
- {{name: Raw, children: [{{name: RawA}}, {{}}, {{}}]}}
- {{name: Times, CountReaction: {{_target: 2, OnCompleted: Twice.Show}}, children: [{{name: Twice, active: false}}]}}
- {{use: Rub, name: Brush, at: [500, -100], with: {{item: kitchen/brush, over: [A, B, C], covers: Raw/*, reveals: {1},
                                                  start: offer, then: [Next.Show, Times.AddCurrent]}}}})",
                    reveals ? 0 : 1, reveals));
    // The hand aims at the middle of the span. B and C share x = 200, yet the target is 0 and not
    // the average of all three, which would be about 67.
    EXPECT_TRUE(HandLeadsTo((At("A") + At("B")) / 2.F, "BrushHand"));
    Scrub("Brush", {At("A")}, 140);
    // One layer of three is finished, so the bar stands at a third.
    EXPECT_NEAR(Find("ProgressFill")->LocalScale().x, 1.F / 3, 0.01);
    // Only revealing takes the matching raw layer away; rubbing off leaves it as it was.
    EXPECT_EQ(getAlpha(Find("RawA")), reveals ? 0 : 1);
    EXPECT_TRUE(HandLeadsTo("B", "BrushHand"));

    // B and C lie in the same place, so one spell of rubbing has to finish both.
    Scrub("Brush", {At("B")}, 200);
    EXPECT_TRUE(Shown("Next"));
    EXPECT_FALSE(Shown("Twice") || Shown("Progress") || Find<Cue>("BrushHand")->IsShowing() || Shown("BrushBits"));
    EXPECT_NEAR(getAlpha(Find("C")), reveals ? 1 : 0, reveals ? 0.05 : 0);
    EXPECT_LT(engine::Distance2D(At("Brush"), {500, -100}), 0.01);
  }
}

TEST_F(StepToolTest, ApplyingCompletesOnceEvenWhenMoreIsLeftInTheSameMove) {
  // The first glaze tips the share over the end while the second, in the same place, still takes some; and the brush,
  // sent home, is still within reach of it.
  Lay(R"(
- {name: A, at: [-200, 0], alpha: 0.95}
- {name: B, at: [-200, 0], alpha: 0.99}
- {name: Times, CountReaction: {_target: 2, OnCompleted: Twice.Show}, children: [{name: Twice, active: false}]}
- name: Brush
  at: [-160, 0]
  sprite: kitchen/brush
  Draggable: {Begin: self.BeginDrag, Drag: self.onDrag, End: self.EndDrag}
  CleanToolControl:
    {cleanId: 99, defaultStart: true, isPlusMode: true, hand: Hand, loader: Progress, bar: ProgressFill, hitValue: 1,
     fadeValue: 0.008, dust: [A, B], OnComplete: [Next.Show, Times.AddCurrent]})");
  Scrub("Brush", {At("A")}, 20);
  EXPECT_TRUE(Shown("Next"));
  // Twice needs two completions, so it stays hidden only if the event ran once.
  EXPECT_FALSE(Shown("Twice"));
}

TEST_F(StepToolTest, PasteFillsItsSpotsAndTheFingerCompletesOnce) {
  Lay(R"(
- name: Spots
  size: [500, 200]
  input: false
  Draggable: {Begin: Tube.BeginDragfinger, Drag: Tube.onDragFinger, End: Tube.EndDragFinger}
  children: [{name: A, at: [-50, 0], scale: 0}, {name: B, at: [50, 0], scale: 0}]
- {name: Foam, children: [{alpha: 0}, {name: FoamB, alpha: 0}]}
- {name: Nozzle, active: false}
- name: Tube
  at: [500, 0]
  sprite: pantry/mustard
  Draggable: {Begin: self.BeginDragShamp(self), Drag: self.onDragShamp, End: self.EndDragShamp}
  CleanToolControl:
    {cleanId: 1, defaultStart: true, hand: Hand, arrow: Arrow, loader: Progress, bar: ProgressFill, hitValue: 2,
     fadeValue: 0.01, shamppastParent: Spots, bloodParent: Foam, animShamp: Nozzle, runObj: Run, OnComplete: ding.Play})");
  // A hit value of 2 world units reaches 144 stage units, so 145 misses and no nozzle appears.
  Drag("Tube", Vec2{145, 0});
  EXPECT_FALSE(Shown("Nozzle"));
  Drag("Tube", "Spots");
  Run(1);
  EXPECT_EQ(Find("A")->LocalScale().x, 1);
  // The spots fill one after the other: after a second A is full size and B has not begun.
  EXPECT_EQ(Find("B")->LocalScale().x, 0);
  ASSERT_TRUE(WaitUntilShown("Arrow", 1.2));
  // Filling the spots only leads to the arrow; completion is left to the finger.
  EXPECT_EQ(TimesPlayed("ding"), 0);

  Scrub("Spots", {Vec2{0, 0}}, 150);
  // This extra rub after the work is done must not sound the bell again.
  Scrub("Spots", {Vec2{0, 0}}, 10);
  EXPECT_EQ(TimesPlayed("ding"), 1);
  EXPECT_GT(getAlpha(Find("FoamB")), 0.95);
  EXPECT_FALSE(Shown("Progress") || Shown("Arrow"));
}

TEST_F(StepToolTest, PickingTakesWhatTheToolIsReleasedOn) {
  Lay(R"(
- {name: A, at: [-200, 0]}
- {name: B, at: [200, 0]}
- {name: Popup, active: false}
- name: Tool
  at: [500, 0]
  sprite: kitchen/tongs
  Draggable: {Begin: self.BeginDrag, Drag: self.onDrag, End: [self.EndDragZoom, self.EndDrag]}
  CleanToolControl:
    {cleanId: 5, defaultStart: true, myPopup: Popup, hand: Hand, loader: Progress, bar: ProgressFill, hitValue: 1,
     dust: [A, B], rewP: Reward Particle, nextBtn: Next, OnComplete: self.LevelFinished1})");
  Drag("Tool", "A");
  // The first pick opens the popup and takes nothing, so A is still there.
  EXPECT_TRUE(Shown("Popup") && Shown("A"));
  // ShowTool gives the tool back, and the same drag now takes A.
  Find("Tool")->Send("ShowTool");
  Run(1.1);
  Drag("Tool", "A");
  EXPECT_TRUE(!Shown("A") && Shown("B") && !Shown("Next"));
  Drag("Tool", "B");
  EXPECT_TRUE(Shown("Next"));
}

TEST_F(StepToolTest, TheStoveCooksEachChainInTurnAndSkipsAMissingStep) {
  Lay(R"(
- define: Thing
  params: {end: ~}
  object: {sprite: pantry/egg, Draggable: {Begin: Step.BeginDragRunObj(self), Drag: Step.DragRunObj, End: Step.$end}}
- {name: Pan, children: [{name: In1, active: false}, {name: In2, active: false}, {name: Mixer}]}
- {name: Tray, at: [-500, 0], children: [{use: Thing, name: Egg1, with: {end: EndDragPlate}},
                                         {use: Thing, name: Egg2, at: [0, 200], with: {end: EndDragPlate}}]}
- {name: Tray1, at: [500, 0], active: false, children: [{use: Thing, name: Egg3, with: {end: EndDragPlate1}},
                                                        {use: Thing, name: Egg4, at: [0, 200], with: {end: EndDragPlate1}}]}
- {use: Thing, name: Lid, at: [-500, -200], with: {end: EndDragCap}}
- {name: Looks, children: [{name: Cooked, Image: {renderAlpha: 0}}, {name: Raw, Image: {}}, {name: LaterRaw, Image: {}}]}
- {name: Fry, active: false}
- {name: Knob, at: [0, -200], input: false, sprite: kitchen/knob-off, Button: {OnClick: Step.StoveControl}}
- name: Step
  DragControl:
    {hand: Hand, arrow: Arrow, runObj: Run, loader: Progress, bar: ProgressFill, btn: Knob, fryP: Fry, mixerP: Mixer,
     dragObj: Tray, targetObj: Pan, enobjects: [In1, In2], dragObj1: Tray1, targetObj1: Pan, enobjects2: [In1, In2],
     nextBtn: Next, LevelName: fry, Steps: [[Step.EnableDragObj1]],
     mixerItems: [Cooked, Raw, none, none, none, LaterRaw, none, none, none, none, none, none]})");
  // The edge lies at 288 units, 4 world units from the pan: 289 misses and the egg returns at full
  // alpha, while 287 goes in.
  Drag("Egg1", Vec2{-289, 0});
  EXPECT_TRUE(Shown("Egg1") && getAlpha(Find("Egg1")) == 1 && !Shown("In1") && !Shown("Run"));
  Drag("Egg1", Vec2{-287, 0});
  EXPECT_TRUE(Shown("In1") && !Shown("Egg1") && !Shown("Arrow"));
  Drag("Egg2", "Pan");
  // The food must lie still until the stove is lit.
  EXPECT_EQ(At("Mixer").y, 0);

  Tap("Knob");
  Run(2);
  Tap("Knob");
  EXPECT_TRUE(Shown("Fry") && Shown("Progress")) << "the knob is deaf while it cooks";
  EXPECT_NE(At("Mixer").y, 0);
  // The shaking stays within 0.07 world units, about 5 stage units.
  EXPECT_LE(std::abs(At("Mixer").y), 0.07 * 72);
  Run(3.1);
  // The first round fades Cooked in and Raw out. LaterRaw is the sixth mixer item and keeps its
  // look until the second round; the entries set to none are passed over.
  EXPECT_TRUE(RenderAlpha("Cooked") == 1 && RenderAlpha("Raw") == 0 && RenderAlpha("LaterRaw") == 1);
  // This press ends the first round, and the listed step then brings out the second tray.
  Tap("Knob");
  Run(1.1);

  Drag("Egg3", "Pan");
  Drag("Egg4", "Pan");
  // The second round needs the lid as well as both eggs before the knob is pressed.
  Drag("Lid", "Pan");
  Tap("Knob");
  Run(5.1);
  EXPECT_EQ(RenderAlpha("LaterRaw"), 0);
  // Cooking alone does not finish the step; the knob has to be pressed once more.
  EXPECT_FALSE(Shown("Next"));
  Tap("Knob");
  EXPECT_TRUE(Shown("Next") && !Shown("Fry"));
}

TEST_F(StepToolTest, TheStoveEndsInTheFinishedDishAndOnlyHellofryIsSilent) {
  // The silent level goes first, because a sound played in the other pass would already be
  // counted.
  for (const std::string level : {"hellofry", "fry"}) {
    SCOPED_TRACE(level);
    const bool silent = level == "hellofry";
    Lay(fmt::format(R"(
- {{name: Looks, children: [{{name: Cooked, Image: {{renderAlpha: 0}}}}, {{name: Raw, Image: {{}}}},
                           {{name: LaterRaw, Image: {{}}}}]}}
- {{name: Fry, active: false}}
- {{name: Knob, at: [0, -200], sprite: kitchen/knob-off, Button: {{OnClick: Step.StoveControl}}}}
- {{name: Groups, children: [{{name: Pan}}, {{name: Dish, active: false}}]}}
- {{name: More, active: false}}
- name: Step
  DragControl:
    {{hand: Hand, arrow: Arrow, runObj: Run, loader: Progress, bar: ProgressFill, btn: Knob, fryP: Fry, finishSnd: finish,
     nextBtn: Next, moreBtn: More, groups: Groups/*, LevelName: {},
     mixerItems: [Cooked, Raw, none, none, none, LaterRaw, none, none, none, none, none, none]}})",
                    level));
    Tap("Knob");
    Run(5.1);
    EXPECT_EQ(RenderAlpha("Cooked"), 1);
    EXPECT_EQ(RenderAlpha("LaterRaw"), silent ? 0 : 1) << "any other level cooks every mixer item at once";

    // Sent directly, so the reveal of the dish is tested without the knob press that would come
    // before it.
    Find("Step")->Send("ShowFinalGroup");
    // After a single frame the dish is caught near half size, the start of its growth, and Next
    // must still be hidden.
    Step();
    EXPECT_TRUE(Shown("Dish") && !Shown("Pan") && !Shown("Next"));
    EXPECT_NEAR(Find("Dish")->LocalScale().x, 0.5, 0.01);
    Run(2.1);
    EXPECT_FLOAT_EQ(Find("Dish")->LocalScale().x, 1);
    EXPECT_TRUE(Shown("Next") && Shown("More"));
    EXPECT_EQ(TimesPlayed("finish"), silent ? 0 : 1);
  }
  Find("Step")->Send("DishDressup");
  // The new scene becomes active a little after the request, so two frames are run before the
  // check.
  Step(2);
  EXPECT_EQ(Scenes::Active().name, "_Dressup 2");
}

TEST_F(StepToolTest, TongsCarryOneItemAtATimeToAFreePlace) {
  // The two modes differ in where a carried item lands: at the place it was dropped on, or at the
  // first free one.
  for (const bool individual : {true, false}) {
    SCOPED_TRACE(individual);
    Lay(fmt::format(R"(
- {{name: Items, children: [{{name: A, at: [-400, 0], sprite: pantry/olive}}, {{name: B, at: [-400, 200], sprite: pantry/basil}},
                           {{at: [-600, -200], sprite: pantry/cherry}}]}}
- {{name: Ends, children: [{{name: End0, at: [0, 200], active: false, Image: {{}}}}, {{name: End1, active: false, Image: {{}}}}]}}
- {{name: Count, Text: {{}}}}
- name: Tongs
  at: [400, 0]
  sprite: kitchen/tongs
  Draggable: {{Begin: Step.ToolBeginDrag, Drag: Step.ToolDrag, End: [Step.ToolEndDrag, Step.ShowHint]}}
  children: [{{name: Carried, active: false, Image: {{}}}}]
- name: Step
  DragToolManager:
    {{isDefaultStart: true, isIndividualEndHitMode: {}, hand: Hand, dropPos: End1, toolObj: Tongs, toolHitObj: Carried,
     rewP: Reward Particle, pickHitValue: 1, dropHitHitValue: 1, items: Items/*, endItems: Ends/*, countTxt: Count,
     OnComplete: Next.Show}})",
                    individual));
    // One drag sweeps over both A and B, but the tongs are full after A and must leave B.
    Scrub("Tongs", {At("A"), At("B")}, 2);
    EXPECT_TRUE(!Shown("A") && Shown("B") && Shown("Carried"));
    // Released away from a drop place, the tongs stay where they picked up, ready to go on with
    // the load.
    EXPECT_LT(engine::Distance2D(At("Tongs"), At("A")), 0.01);
    Drag("Tongs", "End1");
    // Both modes get the same drop on End1. In individual mode End1 fills; otherwise End0 does,
    // being first in the list.
    EXPECT_EQ(Shown("End1"), individual);
    EXPECT_EQ(Shown("End0"), !individual);
    EXPECT_TRUE(HandLeadsTo("B"));

    // End1 is taken in individual mode, so B stays in the tongs until it is brought to End0. In
    // the other mode the same drop fills the last free place and completes the step.
    Scrub("Tongs", {At("B"), At("End1")}, 2);
    EXPECT_EQ(Shown("Next"), !individual) << "a place that is taken takes no more";
    if (individual) Drag("Tongs", "End0");
    EXPECT_TRUE(Shown("Next") && !Shown("Tongs") && !Shown("Hand"));
    // There are three items but two places, so the step ends at two with one item left over.
    EXPECT_EQ(Find<engine::Text>("Count")->text, "2/3");
  }
}

// A thing to drag, to tap or to rub with only wobbles while it waits for its turn, and then does its work.
TEST_F(StepToolTest, AThingWhoseTurnHasNotComeWobblesAndDoesNothingUntilOffered) {
  struct Case {
    const char* thing;
    bool tapped;  ///< Else it is dragged onto the spot.
  };
  for (const Case& row : {
           Case{"{use: Carry, name: Thing, at: [-300, 0], rotate: 10, with: {item: pantry/egg, to: Spot, then: "
                "Spot:CanvasGroup.SetAlpha(1)}}",
                false},
           Case{"{use: TapOn, name: Thing, at: [-300, 0], rotate: 10, with: {item: pantry/egg, then: "
                "Spot:CanvasGroup.SetAlpha(1)}}",
                true},
           Case{"{use: Rub, name: Thing, at: [-300, 0], rotate: 10, with: {item: kitchen/whisk, over: [Spot], rate: 1, "
                "then: none}}",
                false},
       }) {
    SCOPED_TRACE(row.thing);
    // The spot starts at alpha 0, so its alpha tells whether the thing has done its work.
    Lay(std::string("- {name: Spot, at: [300, 0], alpha: 0, sprite: pantry/egg}\n- ") + row.thing);
    const auto turn = [] { return Find("Thing")->LocalRotation().z; };
    // The same action is tried before and after the offer, so only the offer can explain a
    // different result.
    const auto use = [&] { row.tapped ? Tap("Thing") : Scrub("Thing", {At("Spot")}, 20); };

    host->Press(At("Thing"));
    // Six frames into the press the rocking must have turned the thing by more than a degree from
    // its resting 10.
    Step(6);
    EXPECT_GT(std::abs(turn() - 10), 1) << "it rocks";
    host->Release(At("Thing"));
    // The wobble has to run out first, or its last swing would blur the angle check.
    Run(Wobble::kSeconds);
    EXPECT_NEAR(turn(), 10, 0.01) << "and comes back to its angle";
    use();
    Run(0.5);
    EXPECT_EQ(getAlpha(Find("Spot")), 0);
    EXPECT_LT(engine::Distance2D(At("Thing"), {-300, 0}), 1) << "nor does it go anywhere";

    // The offer is what gives the thing its turn, for all three kinds alike.
    Find("Thing")->Send("Play", std::string("offer"));
    Step();
    use();
    Run(Wobble::kSeconds);
    // Slightly less than 1 is accepted, since rubbing raises the alpha bit by bit.
    EXPECT_GT(getAlpha(Find("Spot")), 0.99F);
    // A rubbing tool stands up straight once it has done its work.
    if (std::string_view(row.thing).find("Rub") == std::string_view::npos) {
      EXPECT_NEAR(turn(), 10, 0.01) << "no wobble once it is its turn";
    }
  }
}

}  // namespace

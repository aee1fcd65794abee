// The ingredient sequencers, played with the pointer.

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "game/kit/cues.h"
#include "game/recipes/recipe_step.h"
#include "tests/support/game_test.h"

namespace {

using engine::Audio::TimesPlayed;

// Plays the ingredient sequencers by dragging items from a table into a bowl. Lay builds one small
// scene that suits the different controllers, with the special fields and extra objects of a test
// pasted in, and Add makes one drop and waits for it to finish. The tests then read progress from
// three parallel sets: the item on the table, its contents In<i> in the bowl and its animation
// Anim<i>. Item ids are positions in these lists, so the sets must keep the same order.
class SequencerTest : public test::GameTest {
 protected:
  /// A table of `count` items, "0" and so on, whose contents are "In0" and so on. `fields` go to the controller.
  void Lay(const std::string& controller, int count, const std::string& fields, const std::string& objects = "") {
    std::string items, contents, animations, times;
    for (int i = 0; i < count; ++i) {
      // Items stand 140 units apart from the left: item 0 at -420, item 1 at -280 and the seventh
      // at 420. Doubled braces come out of fmt as single ones.
      items += fmt::format("{{use: TableItem, at: [{}, 170], with: {{item: pantry/egg}}}}, ", i * 140 - 420);
      contents += fmt::format("{{name: In{}, sprite: pantry/cracked-egg}}, ", i);
      animations += fmt::format("{{name: Anim{}}}, ", i);
      // Each item's animation is given one second, which the waits in the tests are built around.
      times += "1, ";
    }
    // The caller's fields go in last, after a comma. When they are empty the comma is left
    // trailing, which YAML allows in a flow mapping.
    Open(fmt::format(R"(
- use: Kitchen
- {{name: Bowl, at: [0, -100], children: [{}]}}
- {{name: Table, children: [{}]}}
- {{name: Anims, children: [{}]}}
- {{name: Mix, active: false}}
- {{name: Next, active: false}}
- {{name: Completed, active: false}}
- {{name: Step, {}: {{TableItems: Table/*, BowlItems: Bowl/*, BowlItemsAnim: Anims/*, AnimTime: [{}], Bowl: Bowl,
                    HandArrow: Hand, MixPart: Mix, nextBtn: Next, {}}}}}
{})",
                     contents, items, animations, controller, times, fields, objects));
    Run(2.1);
  }

  void Add(const std::string& item) {
    Drag(item, "Bowl");
    // This outlasts the one-second animation, so the next item can be asked for before the caller
    // goes on. Tests that look at the moment of the drop call Drag instead.
    Run(2.1);
  }
  // An item that is active but scaled down does not count as being on the table, hence the check
  // for full size.
  static bool OnTable(const std::string& item) { return Shown(item) && Find(item)->LocalScale().x == 1; }
};

TEST_F(SequencerTest, PancakeBatterCanBeMadeByFollowingTheHand) {
  Launch("Pancakes1");
  for (int id = 0; id < 5; ++id) {
    ASSERT_TRUE(WaitUntilShown("Hand"));
    Run(1);
    // The route is read afresh for each item, so the test follows whatever the hand points at and
    // needs no knowledge of the order.
    const auto route = Find<Cue>("Hand")->Route();
    ASSERT_TRUE(route);
    EXPECT_FALSE(Shown("Next"));
    // The route is in world units and the pointer works in stage units, 72 to one.
    host->Drag(route->from * 72.F, route->to * 72.F);
  }
  EXPECT_TRUE(WaitUntilShown("Next"));
  EXPECT_TRUE(Shown("Batter"));
  for (const char* sound : {"pour-dry", "crack", "pour", "whisk", "finish"}) EXPECT_EQ(TimesPlayed(sound), 1) << sound;
}

TEST_F(SequencerTest, OnlyTheItemAskedForCountsAndOnlyInsideTheRadius) {
  // The reach is 216 units for the first controller and 144 for the second. Drops at 217 and 145
  // must miss, and at 215 and 143 they must count.
  for (const auto& [controller, radius] : {std::pair{"MixingManager", 3 * 72.F}, {"DonutMixing", 2 * 72.F}}) {
    SCOPED_TRACE(controller);
    Lay(controller, 2, "");
    const Vec2 home = At("0");
    // Item 1 goes straight into the bowl but out of turn, so In1 has to stay hidden.
    Add("1");
    Drag("0", At("Bowl") + Vec2{radius + 1, 0});
    EXPECT_FALSE(Shown("In0") || Shown("In1") || Shown("Hand"));
    EXPECT_LT(engine::Distance2D(At("0"), home), 0.01);
    EXPECT_TRUE(WaitUntilShown("ReminderHand", 2));

    Drag("0", At("Bowl") + Vec2{radius - 1, 0});
    EXPECT_TRUE(Shown("In0") && Shown("Anim0"));
    Run(3);
    EXPECT_TRUE(OnTable("0") && Shown("Hand"));
    EXPECT_FALSE(Shown("Anim0") || Shown("ReminderHand"));
    // Repeating item 0 must not pass for item 1.
    Add("0");
    EXPECT_FALSE(Shown("In1"));
  }
}

TEST_F(SequencerTest, SetsComeAndGoAndCustomEventsHoldTheNextOne) {
  Lay("MixingManager", 3,
      "ItemSeperator: [1, 1, 1], isCustomMode: true, CustomEvent: [none, Pause.Show], OnComplete: Step.ShowFinalGroup, "
      "MixingToolID: 2, skipObjects: '1', groups: [Bowl, Dish]",
      "- {name: Pause, active: false}\n- {name: Dish, active: false}");
  // With sets of one item each, item 1 may only appear once item 0 is in.
  EXPECT_FALSE(OnTable("1"));
  Add("0");
  EXPECT_TRUE(OnTable("1") && !OnTable("0"));

  Drag("1", "Bowl");
  // Item 1 is in skipObjects: its contents are not there at the drop but are by the end of the
  // wait.
  EXPECT_FALSE(Shown("In1"));
  Run(3);
  EXPECT_TRUE(Shown("In1") && Shown("Pause") && !Shown("2"));

  // The second custom event showed Pause instead of the next set, so item 2 stays away until this
  // call.
  Find("Step")->Send("ProceedOncustomEvent");
  Run(1);
  Add("2");
  EXPECT_TRUE(Shown("Mix") && Shown("Dish") && !Shown("Bowl") && !Shown("Next"));
  EXPECT_TRUE(WaitUntilShown("Next", 1));
}

TEST_F(SequencerTest, ItemSoundsFollowTheLevel) {
  const std::string mix = "mixSounds: [chop, slice, peel, grate], ";
  const std::string named = "FlourSnd: chop, boilSnd: slice, ";
  // Each row lists the sound expected for item 0, item 1 and so on. The last row names two sounds,
  // so its third item is never added.
  const std::tuple<std::string, std::string, std::vector<std::string>> cases[] = {
      {"MixingManager", mix + "levelName: G1", {"chop", "grate", "chop"}},
      {"MixingManager", mix + "levelName: G2", {"slice", "chop", "chop"}},
      {"BeefMix", mix + "levelName: G1, MixingToolID: 2", {"peel", "peel", "grate"}},
      {"MixingManager3",
       "GameSounds: [none, chop, slice], skipObjects: '2', MixingToolID: 2",
       {"chop", "chop", "slice"}},
      {"LasangeMix", named + "dropSnd: peel, scratchSnd: grate, LevelName: One", {"chop", "grate", "peel"}},
      {"LasangeMix", named + "dropSnd: peel, LevelName: Two", {"slice", "peel", "peel"}},
      {"DonutMixing", named + "waterSnd: peel", {"peel", "chop"}},
  };
  for (const auto& [controller, fields, sounds] : cases) {
    Lay(controller, 3, fields);
    for (int id = 0; const std::string& sound : sounds) {
      // Counts carry on from case to case and a sound can repeat within a row, so only the
      // increase is compared.
      const int before = TimesPlayed(sound);
      Add(std::to_string(id++));
      EXPECT_EQ(TimesPlayed(sound), before + 1) << controller << " " << fields << " item " << id - 1;
    }
  }
}

TEST_F(SequencerTest, TheSteakStaysInTheBowlAndItsPlateLeavesWithTheSet) {
  Lay("MixingManager", 2, "levelName: steak, Dummyplate: Plate", "- name: Plate");
  Add("0");
  // The set has two items, so the plate has to outlast the first.
  EXPECT_TRUE(OnTable("Plate"));
  Drag("1", "Bowl");
  Run(2.1);
  EXPECT_FALSE(OnTable("1") || OnTable("Plate"));
}

TEST_F(SequencerTest, TheStoveButtonStartsAndCompletesAndThenTheDishIsPlated) {
  Lay("MixingManager2", 1,
      "btn: Knob, Arrow: Arrow, oilSound: [sizzle], rewP: Reward Particle, OnComplete: Step.panClose, Panel: Table, "
      "FinalDish: Dish, BowlTop: Bowl, plate: Plate, plateImg: Served, FinalDishSprs: pantry/tomato",
      R"(
- {name: Knob, at: [500, 0], size: 120, Button: {OnClick: Step.OnStoveButton(self)}}
- use: Arrow
- {name: Dish, size: 120, Draggable: {Begin: Step.BeginDish(self), Drag: Step.onDragItems, End: Step.EndDragDish}}
- {name: Plate, at: [-400, 0], active: false, children: [{name: Served, Image: {}}]})");
  EXPECT_TRUE(Shown("Arrow") && !OnTable("0"));
  Tap("Knob");
  Run(2.1);
  // The burner is on but item 0 is not in yet, so this second press must not complete the step.
  Tap("Knob");
  EXPECT_FALSE(Shown("Plate"));

  Drag("0", "Bowl");
  Run(1.2);
  Tap("Knob");
  Run(2);
  EXPECT_TRUE(Shown("Plate"));
  EXPECT_FALSE(Shown("Arrow")) << "the button was pressed before its arrow was due";

  // The plate is at -400, so this is a miss and the dish has to go back under the bowl.
  Drag("Dish", Vec2{100, 0});
  EXPECT_EQ(Find("Dish")->Parent(), Find("Bowl"));
  EXPECT_FALSE(Shown("Served"));
  Drag("Dish", "Plate");
  EXPECT_TRUE(Shown("Served") && Shown("Next") && !Shown("Dish"));
}

TEST_F(SequencerTest, AStoveThatDoesNotStartTheItemsCompletesAtTheFirstPress) {
  Lay("MixingManager2", 1,
      "isOnStart: false, btn: Knob, Arrow: Arrow, oilSound: [sizzle], rewP: Reward Particle, OnComplete: "
      "Completed.Show",
      "- {name: Knob, at: [500, 0], size: 120, Button: {OnClick: Step.OnStoveButton(self)}}\n- use: Arrow");
  EXPECT_FALSE(Shown("Arrow"));
  Tap("Knob");
  EXPECT_TRUE(Shown("Completed"));
  // Even after two seconds no item or hand may turn up, since the press ended the step.
  Run(2);
  EXPECT_FALSE(OnTable("0") || Shown("Hand"));
}

TEST_F(SequencerTest, AnyOneCandyIsTakenAndTheOthersLeave) {
  Lay("LasangeMix", 7,
      "ItemSeperator: [2, 5], MixingToolID: -1, isCandy: true, popup: Popup, StartCookingFn: Completed.Show",
      "- {name: Popup, active: false}");
  // Items 0 and 1 make up the first set; items 2 to 6 are the candies, of which one is enough.
  Add("0");
  Add("1");
  EXPECT_TRUE(OnTable("Popup"));
  Drag("5", "Bowl");
  // The choice is already made with item 5, so a second candy is refused.
  Add("3");
  EXPECT_TRUE(Shown("In5") && Shown("Completed"));
  EXPECT_FALSE(Shown("In3"));
  EXPECT_FALSE(OnTable("3"));
  EXPECT_FALSE(OnTable("Popup"));
}

TEST_F(SequencerTest, TheCakeBatterLeavesTheStoveAndGoesIntoTheMould) {
  Lay("LasangeMix", 2,
      "isCake: true, MixingToolID: 1, bowlMixed: Mixed, panel2: Stove, doneBtn: Done, mold: Mold, "
      "dragObjEnd: Filled, bowlAnim: Anims, dropSnd: peel",
      R"(
- {name: Stove, active: false, Animator: {states: {OUT: {length: 0.5}}}}
- {name: Done, active: false}
- {name: Mold, at: [400, 150], size: 100}
- {name: Filled, active: false}
- name: Mixed
  at: [-400, -100]
  size: 120
  Draggable: {Begin: Step.beginDragMold(self), Drag: Step.onDragMold, End: Step.EndDragMold})");
  EXPECT_EQ(Find("Mixed")->LocalScale().x, 0);
  Add("0");
  Add("1");
  EXPECT_TRUE(Shown("Stove"));
  EXPECT_EQ(Find("Bowl")->LocalScale().x, 0);
  EXPECT_FALSE(Shown("Next"));

  // The test shows the button itself, so that FromDone has something to hide.
  Find("Done")->SetActive(true);
  Find("Step")->Send("FromDone");
  Run(1);
  EXPECT_FALSE(Shown("Done"));
  EXPECT_TRUE(OnTable("Mixed") && Shown("Hand"));
  EXPECT_EQ(Find<engine::Animator>("Stove")->CurrentState(), "OUT");

  const Vec2 home = At("Mixed");
  // One unit outside the reach of 2 world units, 145 against 144.
  Drag("Mixed", At("Bowl") + Vec2{2 * 72 + 1, 0});
  EXPECT_FALSE(Shown("Filled") || Shown("Hand"));
  EXPECT_LT(engine::Distance2D(At("Mixed"), home), 0.01);
  const int drops = TimesPlayed("peel");
  Drag("Mixed", "Bowl");
  EXPECT_TRUE(Shown("Filled") && Shown("Next"));
  EXPECT_FALSE(Shown("Mixed") || Shown("Anims"));
  EXPECT_EQ(TimesPlayed("peel"), drops + 1);
}

TEST_F(SequencerTest, TheBurnerIsLitFirstAndPutOutLast) {
  Lay("DonutMixing", 2,
      "isOnStart: false, btn: Knob, arrow: Arrow, btnSprs: [kitchen/knob-off, kitchen/knob-on], boilSnd: boil, "
      "cupSprs: [pantry/tomato, none], ItemSeperator: [1, 1], isCustomMode: true, CustomEvent: Step.ShowNextItem",
      "- {name: Knob, at: [500, 0], sprite: kitchen/knob-off, Button: {OnClick: Step.BtnControl}}\n- use: Arrow");
  const Sound boil = Find<engine::AudioSource>("boil");
  Tap("Knob");
  Run(1);
  // A second press before the items are in must leave the burner on, as the boiling sound shows.
  Tap("Knob");
  EXPECT_TRUE(boil->IsPlaying());
  Add("0");
  // The first entry of cupSprs replaces the picture of item 0 itself.
  EXPECT_EQ(Find<engine::Image>("0")->sprite->name, "pantry/tomato");
  Add("1");
  // With all items in, the arrow points to the knob, and Next waits until the burner is off.
  EXPECT_TRUE(Shown("Arrow") && !Shown("Next"));
  Tap("Knob");
  EXPECT_TRUE(Shown("Next") && !boil->IsPlaying());
}

}  // namespace

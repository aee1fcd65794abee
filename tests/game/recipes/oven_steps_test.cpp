// What the oven, pie and potato steps do beside their recipes' main paths, and the timing of the two ovens.

#include "game/recipes/recipe_step.h"
#include "tests/support/game_test.h"

namespace {

using ExtensionMethods::getAlpha;

// Drives single steps on small scenes written as text, and the two ovens in their real scenes. Lay
// opens a common head with the Run and Done objects and the Thing template, and LayPie adds a pie
// to it. A Thing sends its drag events to the object named Step, so the text given to Lay must
// define one. The oven tests use Launch instead and measure when each change comes by running the
// clock just short of it and just past it.
class OvenStepTest : public test::GameTest {
 protected:
  // The text is joined to the list above it, so it must go on with more items at the same indent.
  // A Thing's `end` fills in $end: with {end: EndDragKnife} the drop calls Step.EndDragKnife.
  void Lay(const std::string& objects) {
    Open(R"(
- use: Kitchen
- {name: Run, active: false, sprite: pantry/egg}
- {name: Done, active: false}
- define: Thing
  params: {end: ~}
  object: {sprite: pantry/potato, Draggable: {Begin: Step.BeginDragRunObj(self), Drag: Step.DragRunObj, End: Step.$end}}
)" + objects);
    Run(1.1);
  }

  // `endPlaces` becomes the value of pieceEndPoses and must be a list in brackets. Done stands for
  // three buttons at once, so seeing it does not tell which of them was shown.
  void LayPie(const std::string& endPlaces) {
    Lay(R"(
- name: Pie
  children:
    - {name: First, active: false}
    - {name: Second, active: false}
    - {name: Holder, active: false, children: [{name: Blade, Image: {}, Animator: {states: {PieKnifeAnim: {}}}}]}
- {name: Away, at: [0, 200]}
- {use: Thing, name: Knife, at: [600, 0], with: {end: EndDragKnife}}
- {use: Thing, name: Plate, at: [-500, 200], with: {end: EndDragBowl}}
- {name: Source, at: [-500, 0], input: false, children: [{use: Thing, name: A, with: {end: EndDragPiece}},
                                                         {use: Thing, name: B, at: [0, -200], with: {end: EndDragPiece}}]}
- name: Step
  PieCut:
    {dropSnd: drop, revealSnd: reveal, finishSnd: finish, hand: Hand, nextBtn: Done, doneBtn: Done, moreBtn: Done,
     runObj: Run, knife: Knife, animKnifeP: Holder, animKnife: Blade, piecesP: Pie, piecesP1: Source,
     rewP: Reward Particle, pieces: [First, Second], animKnifePos: [Pie, Pie], pieceEndPoses: )" +
        endPlaces + "}");
  }
};

TEST_F(OvenStepTest, EachCutSendsOnePieceAway) {
  LayPie("[Away, Away]");
  // The knife starts at 600, so this moves it only 23 units and lets it go far from the pie: no
  // cut is made and the knife stays.
  Drag("Knife", Vec2{577, 0});
  EXPECT_TRUE(Shown("Knife") && !Shown("Holder"));
  for (const char* piece : {"First", "Second"}) {
    // Holds in the second round as well, so the first cut alone does not finish the pie.
    EXPECT_FALSE(Shown("Done"));
    Drag("Knife", "Pie");
    EXPECT_TRUE(Shown("Holder") && !Shown("Knife"));
    Run(2.8);
    // Away stands at a height of 200, so this tells that the piece has reached it.
    EXPECT_NEAR(At(piece).y, 200, 0.01);
  }
  EXPECT_TRUE(Shown("Done") && !Shown("Knife"));
}

TEST_F(OvenStepTest, PiecesWaitForTheBowlAndAPlateStaysVisibleWhileDragged) {
  LayPie("[]");
  // The plate has not been brought yet, so the piece is refused. The same drag is made again after
  // the plate is down, and then it counts.
  Drag("A", "Pie");
  EXPECT_FALSE(Shown("First"));

  host->Press(At("Plate"));
  host->MoveTo(At("Pie"));
  // Looked at between press and release, since it is during the drag that the plate must stay
  // opaque while Run shows.
  EXPECT_TRUE(Shown("Run") && getAlpha(Find("Plate")) == 1);
  host->Release(At("Pie"));
  Run(3.1);
  Drag("A", "Pie");
  EXPECT_TRUE(Shown("First") && !Shown("Done"));
  Drag("B", "Pie");
  EXPECT_TRUE(Shown("Second") && Shown("Done"));
}

TEST_F(OvenStepTest, TheMachineRunsAfterPotatoesAndCrank) {
  Lay(R"(
- {name: In, active: false}
- {name: CrankOn, active: false}
- {name: Running, active: false}
- {use: Thing, name: Potato, at: [-500, 0], with: {end: EndDragPotato}}
- {use: Thing, name: Crank, at: [500, 0], active: false, with: {end: EndDragHand}}
- {use: Thing, name: Machine, at: [500, 200], input: false, with: {end: EndDragMachine}}
- name: Step
  PotatoMachine:
    {dropSnd: drop, finishSnd: finish, hand: Hand, doneBtn: Done, runObj: Run, machinePotatoP: In, machineHand: Crank,
     machineHandEnd: CrankOn, machine: Machine, animMachine: Running, past: In, potatos: Potato, machinepotatos: In})");
  // Tried too early, with the potato and crank still out and the machine's input off. Running must
  // still be hidden further down, and the same drag then starts it.
  Drag("Machine", "Running");
  Drag("Potato", "In");
  // The crank is inactive at first and comes only after the potato is in, so it cannot be dragged
  // at once.
  Run(1.1);
  Drag("Crank", "CrankOn");
  EXPECT_TRUE(Shown("In") && Shown("CrankOn") && !Shown("Running"));
  Drag("Machine", "Running");
  EXPECT_TRUE(Shown("Running"));
}

TEST_F(OvenStepTest, APotatoWithoutAnIdIsIgnored) {
  Lay(R"(
- define: Potato
  object: {sprite: pantry/potato, Draggable: {Begin: Step.BeginDrag(self), Drag: Step.OnDrag, End: Step.EndDrag}}
- {name: Plate, children: [{use: Potato, name: Stray, at: [-400, 200]}, {use: Potato, name: Potato-0, at: [-400, 0]}]}
- {name: Placed, active: false}
- {name: Slicer, active: false}
- {name: Step, PotatocutSF: {Plate1: Plate, PotataeonPlate1: Placed, Hand: Hand, slicer: Slicer, RunSlicer: Slicer}})");
  // Stray has no number after a dash in its name, as Potato-0 has, so its drop places nothing and
  // the hand shows again.
  Drag("Stray", "Placed");
  EXPECT_TRUE(Shown("Hand") && !Shown("Placed"));
  Drag("Potato-0", "Placed");
  EXPECT_TRUE(Shown("Placed") && Shown("Slicer"));
}

TEST_F(OvenStepTest, TheOvenBakesUndisturbedAndThePlateGlidesFromTheOutsidePlate) {
  Launch("Lasagne3");
  Run(1);
  Tap("Door");
  Run(1);
  Drag("Dish-0", "Dish-1");
  Tap("Door");
  Tap("Power");
  // The second tap on the switch falls three seconds into the baking. With the 3.1 that follow,
  // 6.1 seconds have passed since the first tap, and the baking is over in spite of it.
  Run(3);
  Tap("Power");
  EXPECT_EQ(engine::Audio::TimesPlayed("knob"), 1) << "the switch is deaf while it bakes";
  EXPECT_TRUE(Shown("Running") && !Shown("PowerArrow"));
  Run(3.1);
  EXPECT_TRUE(Shown("PowerArrow") && !Shown("Raw") && !Shown("Progress"));

  Tap("Power");
  Tap("Door");
  // Read before the drag, so the place to compare with stays fixed. The baked dish is there 0.2
  // seconds after it is let go, and has glided to Middle at full size 2.2 seconds later.
  const Vec2 outside = At("Dish-0");
  Drag("Dish-1", outside);
  Run(0.2);
  EXPECT_LT(engine::Distance2D(At("Dish-1"), outside), 0.01);
  Run(2.2);
  EXPECT_LT(engine::Distance2D(At("Dish-1"), At("Middle")), 0.01);
  EXPECT_FLOAT_EQ(Find("Dish-1")->LocalScale().x, 1);
  EXPECT_TRUE(Shown("End"));
}

TEST_F(OvenStepTest, TheNachosPlateGoesInWhereverItIsLetGoAndTheOvenKeepsItsTimes) {
  using engine::Audio::TimesPlayed;
  Launch("Nachos3");
  Run(1.1);
  Drag("Toppings", "Dish");
  ASSERT_TRUE(WaitUntilShown("Done", 3.1));
  Tap("Done");
  Run(1.1);
  Tap("Door");
  Drag("Dish", Vec2{-500, 150});
  EXPECT_TRUE(Shown("Raw") && !Shown("Dish"));

  Tap("Door");
  Run(1.6);
  Tap("Switch");
  // Nothing has rung after 5.9 seconds, and the bell has rung once by 6.05, so the baking ends
  // between the two.
  Run(5.9);
  Tap("Switch");
  EXPECT_EQ(TimesPlayed("knob"), 1) << "the switch is deaf while it bakes";
  EXPECT_EQ(TimesPlayed("ding"), 0);
  Run(0.15);
  EXPECT_EQ(TimesPlayed("ding"), 1);
  EXPECT_FALSE(Shown("Progress"));

  Tap("Switch");
  // The first tap on the door comes 0.9 seconds after the switch and is ignored; the second comes
  // at 1.1 and opens it.
  Run(0.9);
  Tap("Door");
  EXPECT_FALSE(Shown("Arrow")) << "the lid waits a second after the oven is switched off";
  Run(0.2);
  Tap("Door");
  Drag("Baked", "Aside");
  EXPECT_TRUE(Shown("Finished") && !Shown("Baked"));
}

}  // namespace

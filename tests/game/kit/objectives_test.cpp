/*
 * Checks objectives, which report completion, and reactions, which are switched on and off through
 * ActiveState. Scenes wire completions to the Notes object, so a test sees when and how often each
 * one fires. The first two tests are tables: each case is pasted into the same scene text, opened
 * afresh and put through the same steps.
 */
#include "game/kit/objective.h"
#include "tests/game/kit/kit_fixture.h"

namespace test {
namespace {

using ObjectivesTest = KitTest;

TEST_F(ObjectivesTest, ProgressionsWalkTheirRow) {
  struct Case {
    // The component text leaves its brace open, because the scene below adds OnComplete and closes
    // it.
    std::string component, method, expected;
  };
  // The row at the start and after each of four steps; "!" is a completion.
  for (const auto& [component, method, expected] : std::vector<Case>{
           {"ProgressiveObjective: {_objectives: Row/*", "NextTarget", "100 010 001 000! 000!"},
           {"KeepAliveProgressObjective: {_objectives: Row/*", "NextTarget", "100 010 001! 001 001"},
           {"KeepAliveProgressObjective: {KeepAlive: true, _objectives: Row/*", "NextTarget", "100 110 111! 111 111"},
           {"ImprovedProgressiveObjective: {objectives: Row/*", "Next", "000 100 010 001! 001"},
           {"ImprovedProgressiveObjective: {activateFirstOnAwake: true, objectives: Row/*", "Next",
            "100 100 010 001! 001"},
       }) {
    Open("- {name: Step, " + component + R"(, OnComplete: ['Notes.Add(!)']}}
- {name: Row, children: [{DisplayReaction: {}}, {DisplayReaction: {}}, {DisplayReaction: {}}]})");
    std::string seen = ActiveChildren("Row");
    // Three calls at most finish a row of three, so the fourth shows what a call past the end
    // does: only ProgressiveObjective completes again.
    for (int i = 0; i < 4; ++i) {
      Call("Step", method);
      seen += " " + ActiveChildren("Row") + Notes();
    }
    EXPECT_EQ(seen, expected) << component;
  }
}

TEST_F(ObjectivesTest, TimedObjectivesCompleteOnceAndOnTime) {
  struct Case {
    std::string components, start;
    double seconds;
  };
  // Completion does not simply follow the length of pour1: with the same clip of 2 seconds,
  // PlayAnimation reports after 2.3 and PlayLegacyAnimation after 0.8.
  const std::string animator = "Animator: {states: {idle: {length: 0.5}, pour1: {length: 2}}}, ";
  for (const auto& [components, start, seconds] : std::vector<Case>{
           {"WaitObjective: {", "Step.WaitFor(0.5)", 0.5},
           {animator + "PlayAnimation: {", "Step:PlayAnimation.Play", 2.3},
           {animator + "PlayLegacyAnimation: {AnimationName: pour1, ", "Step:PlayLegacyAnimation.Play", 0.8},
           {"active: false, Particles: {duration: 2}, PooringObjective: {_particleSystem: self, ", "Step.StartPooring",
            1.7},
           {"at: [72, 0], MoveToObjective: {_speed: 4, ", "Step.Move(Go)", 0.88},
           {"active: false, WaitReaction: {_isActive: false, ", "Step.Show", 2},
           {"ImprovedWaitReaction: {_isActive: false, WaitTime: 1, ", "Step.Activate", 1},
       }) {
    SCOPED_TRACE(start);
    // The start is wired to a button, so its arguments, such as 0.5 or the object Go, are read
    // from the scene text as a real listener's are.
    Open("- {name: Step, " + components + "OnComplete: [Notes.Ping]}}\n- {name: Go, Button: {OnClick: ['" + start +
         "']}}");
    Call("Go", "Click");
    // For a wait of 0.5 this means silence at 0.45, one ping by 0.55 and no second one up to 3.55.
    Run(seconds - 0.05);
    EXPECT_EQ(Notes(), "");
    Run(0.1);
    EXPECT_EQ(Notes(), "ping");
    Run(3);
    EXPECT_EQ(Notes(), "");
  }
}

TEST_F(ObjectivesTest, AGroupWaitsForAllMembersAndListensOnlyWhileEnabled) {
  Open(R"(
- {name: A, size: 100, ClickObjective: {}}
- {name: B, size: 100, at: [300, 0], ClickObjective: {}}
- {name: Group, ObjectivesGroup: {_objectives: [A, B], OnComplete: [Notes.Ping]}})");
  Tap("A");
  EXPECT_EQ(Notes(), "");
  Tap("B");
  EXPECT_EQ(Notes(), "ping");

  Find("Group")->SetActive(false);
  Tap("B");
  Find("Group")->SetActive(true);
  Tap("B");
  // One ping for two taps: the one made while the group was off went unheard. A's completion
  // outlasted the pause, so B alone was enough.
  EXPECT_EQ(Notes(), "ping");

  // Taking back A's completion makes the group wait for A again, so B no longer completes it.
  Call("A", "IsComplete", false);
  Tap("B");
  EXPECT_EQ(Notes(), "");
}

TEST_F(ObjectivesTest, AnInputSwitchLetsItsGroupBeTouchedOnlyWhileItIsEnabled) {
  Open(R"(
- {name: Tray, size: 100, ClickObjective: {OnComplete: [Notes.Ping]}}
- {name: Switch, DisableObjective: {canvasGroup: Tray}})");
  // Despite the component's name, it is the switch being off that blocks the tray.
  Find("Switch")->SetActive(false);
  Tap("Tray");
  EXPECT_EQ(Notes(), "");
  Find("Switch")->SetActive(true);
  Tap("Tray");
  EXPECT_EQ(Notes(), "ping");
}

TEST_F(ObjectivesTest, AGroupOfReactionsSwitchesEachInItsOwnWay) {
  Open(R"(
- {name: Group, ReactionsGroup: {_reactions: [Row/#0, Row/#1, Setter, Bin, Relay, Plain]}}
- {name: Plain, Reaction: {}}
- {name: Row, children: [{active: false, ActivateReaction: {}}, {active: false, DisplayReaction: {}}, {name: Lamp, active: false}]}
- {name: Setter, SetObjectState: {target: Lamp}}
- {name: Bin, CleanupReaction: {}, children: [{name: Peel}, {name: Shell}]}
- {name: Relay, ExecuteReaction: {OnActivated: [Count.AddCurrent], OnDeactivated: [Notes.Add(off)]}}
- {name: Count, CountReaction: {_target: 2, OnCompleted: [Notes.Add(counted)]}}
- {name: Check, StateChecKObjective: {_state: true, _objects: Row/*, OnComplete: [Notes.Add(lit)]}})");
  Call("Group", "ActiveState", true);
  Step(3);
  // "lit" needs the whole row active, Lamp included, which is reached through Setter. Relay has
  // also raised Count to 1 of its 2, which notes nothing yet.
  EXPECT_EQ(Notes(), "lit");
  EXPECT_EQ(Find("Bin")->ChildCount(), 0);
  EXPECT_TRUE(Find<Reaction>("Plain")->ActiveState());

  Call("Group", "ActiveState", false);
  // Switching off affects the row unevenly: ActivateReaction leaves its object on, DisplayReaction
  // hides its own, and Setter turns Lamp off.
  EXPECT_EQ(ActiveChildren("Row"), "100");
  EXPECT_FALSE(Find<Reaction>("Plain")->ActiveState());
  Call("Group", "ActiveState", true);
  // The group is already on, yet Relay passes the call along again. The count reaches 2 with the
  // call before and goes past it with this one, and both note "counted".
  Call("Group", "ActiveState", true);
  EXPECT_EQ(Notes(), "off counted counted");
}

TEST_F(ObjectivesTest, AFadeRunsOnlyWhileSwitchedOn) {
  Open(R"(
- {name: Jam, Image: {}, FadeReaction: {_isActive: false, _speed: 2, _onComplete: [Notes.Ping, Jam.ActiveState(false)]}})");
  Run(1);
  EXPECT_EQ(AlphaOf("Jam"), 1);
  Call("Jam", "ActiveState", true);
  Run(0.25);
  // A speed of 2 takes 2 * 0.25 = 0.5 off the alpha, so the fade ends after half a second.
  EXPECT_NEAR(AlphaOf("Jam"), 0.5, 0.01);
  Run(1);
  // The completion listener switches off the very fade that calls it, and the rest of the second
  // brings no further ping.
  EXPECT_EQ(Notes(), "ping");
}

}  // namespace
}  // namespace test

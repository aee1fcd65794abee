/*
 * Runs an Animator on a small scene written as text and checks the poses it writes, the events it
 * calls and the way states follow one another. The fixture's object Pour carries the Animator and
 * a Tally, whose Note method the states' events call, so the collected marks tell which events
 * fired and in what order. Time passes only through Run and Step.
 */
#include "engine/animation/animator.h"

#include "engine/ui/canvas.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

struct Tally : Component {
  static void Describe(Schema<Tally>& schema) { schema.Methods(MEMBER(Note)); }
  void Note(const std::string& mark) { marks += mark; }
  std::string marks;
};

class AnimatorTest : public test::AppTest {
 protected:
  AnimatorTest() {
    registry.Add<Tally>();
    Open(R"(
- name: Pour
  active: false
  Tally: {}
  Animator:
    start: pour
    triggers: {Wave: idle}
    flags: {busy: {on: idle, off: pour}}
    states:
      pour:
        tracks:
          - {target: Jug, rotate: [[0, 10], [1, 70, Linear]], offset: [[0, [0, 0]], [1, [100, 0]]], alpha: 0.5}
          - {target: Milk, active: [[0, false], [0.5, true]]}
        events: [{at: 0, call: [Pour.Note(a)]}, {at: 1, call: [Pour.Note(z)]}]
      idle: {length: 0.5, loop: true, events: [{at: 0, call: [Pour.Note(i)]}]}
      quick: {length: 1, speed: 4, next: idle}
      jump: {length: 0.1, next: idle, events: [{at: 0.1, call: [Pour.Play(pour)]}, {at: 0.1, call: [Pour.Note(x)]}]}
  children:
    - {name: Jug, at: [20, 30]}
    - {name: Milk}
)");
    animator = Find<Animator>("Pour");
    // The scene holds Pour inactive, so this first activation is what starts the state `pour`.
    Find("Pour")->SetActive(true);
  }
  static float Angle() { return Find("Jug")->LocalRotation().z; }
  static std::string Marks() { return Find<Tally>("Pour")->marks; }
  Ref<Animator> animator;
};

TEST_F(AnimatorTest, PlaysItsStartStateAfreshOnEachActivation) {
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(Angle(), 10);
    // An offset is added to the place that the object has in the scene: (20, 30) at the start and
    // (120, 30) once the offset has reached (100, 0).
    EXPECT_EQ(Find("Jug")->AnchoredPosition(), Vec2(20, 30));
    EXPECT_EQ(Find<CanvasGroup>("Jug")->Alpha(), 0.5);
    EXPECT_FALSE(Shown("Milk"));
    Run(0.5);
    // Halfway through the second, the linear turn from 10 to 70 degrees stands at 40.
    EXPECT_NEAR(Angle(), 40, 0.01);
    EXPECT_TRUE(Shown("Milk"));
    Run(0.5);
    EXPECT_EQ(Find("Jug")->AnchoredPosition(), Vec2(120, 30));
    // A foreign value shows whether the ended state still writes: it would turn the jug back to
    // 70.
    Find("Jug")->SetLocalRotation({0, 0, 5});
    Step(3);
    EXPECT_EQ(Angle(), 5) << "an ended state writes nothing";
    Find("Pour")->SetActive(false);
    Find("Pour")->SetActive(true);
  }
  EXPECT_EQ(Marks(), "azaz");
}

TEST_F(AnimatorTest, FreezesWhileDisabled) {
  // A quarter second on each side of the disabled second adds up to 0.5, hence the same 40 degrees
  // as at half time.
  Run(0.25);
  animator->SetEnabled(false);
  Run(1);
  animator->SetEnabled(true);
  Run(0.25);
  EXPECT_NEAR(Angle(), 40, 0.01);
}

TEST_F(AnimatorTest, StatesLeadToOthers) {
  // A length of 1 at speed 4 takes 0.25 seconds.
  EXPECT_EQ(animator->Length("quick"), 0.25F);
  // `quick` is not among the triggers, so the name is taken as that of a state.
  animator->SetTrigger("quick");
  Run(0.25 + 1.25);
  // After `quick`, `idle` runs for 1.25 seconds and starts laps at 0, 0.5 and 1. The mark `a` of
  // `pour` is absent because no frame passed before the trigger.
  EXPECT_EQ(Marks(), "iii") << "once for each lap of the loop";

  animator->Play("jump");
  Step(6);
  EXPECT_EQ(animator->CurrentState(), "pour") << "a listener's choice holds over `next`";
  // The first event at 0.1 left the state, so the second one, which would note `x`, is dropped.
  EXPECT_EQ(Marks(), "iii");

  animator->SetBool("busy", true);
  EXPECT_EQ(animator->CurrentState(), "idle");
  animator->SetBool("busy", false);
  EXPECT_EQ(animator->CurrentState(), "pour");
  animator->SetTrigger("Wave");
  animator->Play("dance");
  // `Wave` led to `idle`, and the unknown name that followed changed nothing but the log.
  EXPECT_EQ(animator->CurrentState(), "idle");
  ExpectLog("no state 'dance'");
}

TEST_F(AnimatorTest, AClonePlaysOnItsOwnChildren) {
  const ObjectRef copy = Find("Pour")->Clone();
  // With the original stopped, a clone that moved the original's jug would show up in Angle().
  animator->SetEnabled(false);
  Run(1);
  EXPECT_EQ(copy->FindChild("Jug")->LocalRotation().z, 70);
  EXPECT_EQ(Angle(), 10);
}

TEST_F(AnimatorTest, BrokenStatesDoNotLoad) {
  const std::pair<std::string, std::string> cases[] = {
      {"{next: spn}", "unknown state 'spn'; the nearest is 'spin'"},
      {"{tracks: [{x: [[1, 0], [0, 5]]}]}", "in order of time"},
      {"{tracks: [{x: [[1]]}]}", "expected a key"},
      {"{tracks: [{fill: 1}]}", "needs an image"},
      {"{length: 1, events: [{at: 2}]}", "outside the state"},
  };
  for (const auto& [state, error] : cases) {
    // Each fragment becomes the state `spin`, the one name near enough to `spn` to be suggested.
    Open("- {name: A, Animator: {states: {spin: " + state + "}}}", "Broken");
    ExpectLog(error);
  }
}

}  // namespace
}  // namespace engine

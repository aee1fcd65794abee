/*
 * Checks the easing curves by themselves, then tweens on live objects: timing, replacement, loops,
 * parents that move, and objects that go away. TweenTest supplies one object and a callback that
 * counts completions; many tests end by comparing that count, since a tween that is replaced or
 * stopped, or whose object dies, must not complete. A frame lasts a sixtieth of a second, so
 * Step(60) and Run(1) cover the same time.
 */
#include "engine/animation/tween.h"

#include <numbers>

#include "tests/support/test_app.h"

namespace engine {
namespace {

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
  for (int value : EnumTableOf(Ease{}).values) {
    const Ease ease{value};
    // Step jumps by design and would fail the comparison of neighbours.
    if (ease == Ease::Step) continue;
    for (int i = 0; i < 1000; ++i) {
      // Neighbouring points lie 0.001 apart, so a curve may rise by up to 25 times the pace of a
      // linear one before this fails.
      ASSERT_NEAR(Evaluate(ease, i / 1000.F), Evaluate(ease, (i + 1) / 1000.F), 0.025) << NameOf(ease) << " at " << i;
    }
  }
  // The spring must overshoot its target, or it would be just another smooth curve.
  EXPECT_GT(Evaluate(Ease::Spring, 0.33F), 1.1);
  for (const float t : {0.01F, 0.2F, 0.45F, 0.5F, 0.55F, 0.8F, 0.99F}) {
    const double sine = 1 - std::cos(t * std::numbers::pi / 2);
    EXPECT_NEAR(Evaluate(Ease::InSine, t), sine, 1e-6) << t;
    // The out curve is the in curve turned about its centre, so its value at 1 - t is one minus
    // the in value at t.
    EXPECT_NEAR(Evaluate(Ease::OutSine, 1 - t), 1 - sine, 1e-6) << t;
    EXPECT_NEAR(Evaluate(Ease::InOutSine, t), (1 - std::cos(t * std::numbers::pi)) / 2, 1e-6) << t;
  }
}

/// Destroys its object after the frame's tweens have moved.
class LateBreaker : public Component {
 public:
  static void Describe(Schema<LateBreaker>&) {}

 private:
  void OnLateFrame() override { Owner()->DestroyNow(); }
};

class TweenTest : public test::AppTest {
 protected:
  TweenTest() {
    registry.Add<LateBreaker>();
    // The app must be running before the object is created, and the component registered before
    // that.
    Launch();
    object = Object::Create("Spoon");
  }
  ObjectRef object;
  int completed = 0;
  const std::function<void()> count = [this] { ++completed; };
};

TEST_F(TweenTest, EndsExactlyOnTargetAndOnTime) {
  const Tween tween = Tween::Scale(object, {0.3F, 0.7F, 0}, 0.5F).Eased(Ease::Spring).Delayed(0.25F).Then(count);
  // The delay of 0.25 seconds takes 15 frames and the tween 30, so it is due to end in frame 45:
  // still alive at 44, gone at 45.
  Step(15);
  EXPECT_EQ(object->LocalScale(), Vec3(1));
  Step(29);
  EXPECT_TRUE(tween);
  Step();
  EXPECT_FALSE(tween);
  // Compared exactly, because the end value must be the target itself and not what the spring
  // curve rounds to.
  EXPECT_EQ(object->LocalScale(), Vec3(0.3F, 0.7F, 0));
  Step(5);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ReplacesOnlyItsOwnKind) {
  Tween::Move(object, {5, 0, 0}, 1).Then(count);
  Tween::ScaleAtRate(object, {3, 1, 1}, 2).Eased(Ease::Linear);
  Tween::Value(object, 0, 1, 1, {});
  Tween::Value(object, 0, 1, 1, {});
  Tween::MoveAnchored(object, {0, 72}, 1);
  // MoveAnchored takes the place of Move, while the scale and both value tweens stay: Value tweens
  // do not replace each other.
  EXPECT_EQ(Tween::Count(object), 4);
  // An anchored distance of 72 is one world unit.
  EXPECT_NEAR(Distance(Tween::RouteOf(object)->to, {0, 1, 0}), 0, 1e-4);
  Run(0.5);
  // From 1 to 3 at a rate of 2 a second takes one second, so half of it gives 2.
  EXPECT_NEAR(object->LocalScale().x, 2, 1e-3);
  Run(0.5);
  EXPECT_EQ(object->AnchoredPosition(), Vec2(0, 72));
  // The counter belonged to the replaced Move, which is dropped without completing.
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, LoopsAndTurnsTheShortWay) {
  float restart = 0, pingPong = 0;
  Tween::Value(object, 0, 4, 1, [&](float v) { restart = v; }).Eased(Ease::Linear).Looped(Loop::Restart).Then(count);
  Tween::Value(object, 0, 4, 1, [&](float v) { pingPong = v; }).Eased(Ease::Linear).Looped(Loop::PingPong);
  object->SetRotation({0, 0, 10});
  Tween::Rotate(object, {0, 0, 330}, 2.5F).Eased(Ease::Linear);
  Run(1.25);
  // A quarter into the second lap, Restart has climbed from 0 to 1, and PingPong has come down
  // from 4 to 3.
  EXPECT_NEAR(restart, 1, 1e-3);
  EXPECT_NEAR(pingPong, 3, 1e-3);
  // From 10 to 330 the short way is 40 degrees backwards; half of that leads to -10. The remainder
  // makes 350 and -10 count as equal.
  EXPECT_NEAR(std::remainder(object->Rotation().z, 360), -10, 1e-2);
  EXPECT_EQ(completed, 0);
}

// World moves in one frame share what they know of a parent's place, which must not outlast a move of the parent or
// of one of its ancestors, by a tween or by a tween's callback. In each case a cup's move learns of its tray, then
// something moves the tray or what it stands on, then the jug on the same tray moves.
TEST_F(TweenTest, WorldMovesFollowParentsThatMoveInTheSameFrame) {
  const auto move = [](const ObjectRef& thing, Vec3 to) { Tween::Move(thing, to, 1).Eased(Ease::Linear); };
  struct Case {
    std::string name;
    std::function<void(const ObjectRef& tray)> moveTray;
    bool onTable = false;
  };
  const std::vector<Case> cases{
      {"the tray by a tween",
       [&](const ObjectRef& tray) {
         move(tray, {0, -2, 0});
       }},
      {"the table by a tween",
       [&](const ObjectRef& tray) {
         move(tray->Parent(), {-2, 0, 0});
       },
       true},
      {"the tray by a callback",
       [](const ObjectRef& tray) {
         Tween::Value(tray, 0, 1, 1, [=](float v) { tray->SetLocalPosition({v, 0, 0}); }).Eased(Ease::Linear);
       },
       true},
      {"the tray's scale", [](const ObjectRef& tray) { Tween::Scale(tray, Vec3(3), 1).Eased(Ease::Linear); }, true},
  };
  struct Jug {
    ObjectRef jug;
    Vec3 from, to;
  };
  std::vector<Jug> jugs;
  for (const Case& each : cases) {
    const ObjectRef tray = Object::Create(each.name, each.onTable ? Object::Create("Table") : ObjectRef{});
    // A scaled tray makes local and world places differ, so a stale parent would show in the jug's
    // position.
    tray->SetLocalScale(2);
    move(Object::Create("Cup", tray), {1, 1, 0});
    each.moveTray(tray);
    const ObjectRef jug = Object::Create("Jug", tray);
    // The size is read before the push, so the first jug heads for x = 2, the next for 3, and so
    // on.
    jugs.push_back({jug, jug->Position(), Vec3(2, 1, 0) + Vec3(jugs.size(), 0, 0)});
    // Started last, so that this move comes after those of the cup and the tray in each pass.
    move(jug, jugs.back().to);
  }
  for (int frame = 1; frame <= 70; ++frame) {
    Step();
    for (size_t i = 0; i < cases.size(); ++i) {
      // Whatever the tray does, the jug must keep to a straight line in world space; the frames
      // after 60 check that it rests at the end.
      const Vec3 expected = Lerp(jugs[i].from, jugs[i].to, std::min(1.F, frame / 60.F));
      ASSERT_NEAR(Distance(jugs[i].jug->Position(), expected), 0, 1e-4) << cases[i].name << " in frame " << frame;
    }
  }
}

TEST_F(TweenTest, WaitsForGameTimeAndItsObjectAndDiesWithIt) {
  const Tween game = Tween::Move(object, {1, 0, 0}, 0.5F).Then(count);
  const Tween real = Tween::Scale(object, Vec3(2), 0.5F).InRealTime();
  Time::SetScale(0);
  Run(1);
  // Ended although game time stood still, while the Move did not advance.
  EXPECT_FALSE(real);
  Time::SetScale(1);
  object->SetActive(false);
  Run(1);
  // An inactive object holds its tween where it was instead of ending it.
  EXPECT_TRUE(game);
  EXPECT_EQ(object->Position(), Vec3(0));
  object->SetActive(true);
  object->Destroy();
  Run(1);
  EXPECT_FALSE(game);
  EXPECT_EQ(completed, 0);
}

// The pass keeps plain pointers to the objects that it moves. An object destroyed after its tween has moved is freed at
// the end of the frame, and new objects may take its memory before the next pass.
TEST_F(TweenTest, LetsGoOfAnObjectFreedBetweenPasses) {
  const ObjectRef bowl = Object::Create("Bowl");
  const Tween move = Tween::Move(bowl, {5, 0, 0}, 1).Then(count);
  // One pass with the bowl alive comes first, so that the pass has already dealt with it when it
  // is destroyed.
  Step();
  bowl->Add<LateBreaker>();
  Step();
  EXPECT_FALSE(bowl);
  std::vector<ObjectRef> cups;
  // New objects of the same type are the likeliest to get the bowl's memory; a write through an
  // old pointer would move one of them.
  for (int i = 0; i < 8; ++i) cups.push_back(Object::Create("Cup"));
  Step(70);
  EXPECT_FALSE(move);
  for (const ObjectRef& cup : cups) EXPECT_EQ(cup->Position(), Vec3(0));
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, CallbacksMayStartStopAndThrow) {
  // The callback stops its own tween and the Scale that is still waiting in the same pass, so
  // neither counts.
  Tween::Value(object, 0, 1, 0, [&](float) { Tween::StopAll(object); }).Then(count);
  Tween::Scale(object, Vec3(2), 0).Then(count);
  Step();
  EXPECT_EQ(completed, 0);

  Tween::Move(object, {1, 0, 0}, 0).Then([&] {
    for (int i = 0; i < 100; ++i) Tween::Value(object, 0, 1, 0, {}).Then(count);
    throw std::runtime_error("spilt");
  });
  Step();
  // Tweens started during a pass wait for the next one, and the exception neither undoes them nor
  // leaves the finished Move behind.
  EXPECT_EQ(Tween::Count(object), 100);
  Step();
  EXPECT_EQ(completed, 100);
  ExpectLog("spilt");
}

}  // namespace
}  // namespace engine

#include "engine/animation/tween.h"

#include "tests/support/test_app.h"

namespace engine {
namespace {

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
  for (int value : EnumTableOf(Ease{}).values) {
    const Ease ease{value};
    if (ease == Ease::Step) continue;
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Evaluate(ease, i / 1000.F), Evaluate(ease, (i + 1) / 1000.F), 0.025) << NameOf(ease) << " at " << i;
    }
  }
  EXPECT_GT(Evaluate(Ease::Spring, 0.33F), 1.1);
}

class TweenTest : public test::AppTest {
 protected:
  TweenTest() {
    Launch();
    object = Object::Create("Spoon");
  }
  ObjectRef object;
  int completed = 0;
  const std::function<void()> count = [this] { ++completed; };
};

TEST_F(TweenTest, EndsExactlyOnTargetAndOnTime) {
  const Tween tween = Tween::Scale(object, {0.3F, 0.7F, 0}, 0.5F).Eased(Ease::Spring).Delayed(0.25F).Then(count);
  Step(15);
  EXPECT_EQ(object->LocalScale(), Vec3(1));
  Step(29);
  EXPECT_TRUE(tween);
  Step();
  EXPECT_FALSE(tween);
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
  EXPECT_EQ(Tween::Count(object), 4);
  EXPECT_NEAR(Distance(Tween::RouteOf(object)->to, {0, 1, 0}), 0, 1e-4);
  Run(0.5);
  EXPECT_NEAR(object->LocalScale().x, 2, 1e-3);
  Run(0.5);
  EXPECT_EQ(object->AnchoredPosition(), Vec2(0, 72));
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, LoopsAndTurnsTheShortWay) {
  float restart = 0, pingPong = 0;
  Tween::Value(object, 0, 4, 1, [&](float v) { restart = v; }).Eased(Ease::Linear).Looped(Loop::Restart).Then(count);
  Tween::Value(object, 0, 4, 1, [&](float v) { pingPong = v; }).Eased(Ease::Linear).Looped(Loop::PingPong);
  object->SetRotation({0, 0, 10});
  Tween::Rotate(object, {0, 0, 330}, 2.5F).Eased(Ease::Linear);
  Run(1.25);
  EXPECT_NEAR(restart, 1, 1e-3);
  EXPECT_NEAR(pingPong, 3, 1e-3);
  EXPECT_NEAR(std::remainder(object->Rotation().z, 360), -10, 1e-2);
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, WaitsForGameTimeAndItsObjectAndDiesWithIt) {
  const Tween game = Tween::Move(object, {1, 0, 0}, 0.5F).Then(count);
  const Tween real = Tween::Scale(object, Vec3(2), 0.5F).InRealTime();
  Time::SetScale(0);
  Run(1);
  EXPECT_FALSE(real);
  Time::SetScale(1);
  object->SetActive(false);
  Run(1);
  EXPECT_TRUE(game);
  EXPECT_EQ(object->Position(), Vec3(0));
  object->SetActive(true);
  object->Destroy();
  Run(1);
  EXPECT_FALSE(game);
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, CallbacksMayStartStopAndThrow) {
  Tween::Value(object, 0, 1, 0, [&](float) { Tween::StopAll(object); }).Then(count);
  Tween::Scale(object, Vec3(2), 0).Then(count);
  Step();
  EXPECT_EQ(completed, 0);

  Tween::Move(object, {1, 0, 0}, 0).Then([&] {
    for (int i = 0; i < 100; ++i) Tween::Value(object, 0, 1, 0, {}).Then(count);
    throw std::runtime_error("spilt");
  });
  Step();
  EXPECT_EQ(Tween::Count(object), 100);
  Step();
  EXPECT_EQ(completed, 100);
  ExpectLog("spilt");
}

}  // namespace
}  // namespace engine

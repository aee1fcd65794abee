/*
 * Plays for a set stretch of game time by alternating two phases: a spell of random gestures, then
 * a recovery in which `child` has to finish the scene or open a card. Trial keeps the clock and
 * throws on a fault, and Judge turns that into the verdict. Interruptions arrive through the
 * `afterFrame` hook, which is set only while a spell lasts. `mayLeave` and `isDown` tell gestures
 * and interruptions alike what they may touch and which extra fingers are held.
 */
#include "tools/tool/monkey.h"

#include "engine/scene/lifetime.h"
#include "tools/tool/catalogue.h"
#include "tools/tool/child.h"

namespace tool {
namespace {

using engine::TouchPhase;

// A rate, turned into a chance for each frame by the step length, so a spell of 10 s gets about
// seven.
constexpr float kInterruptionsPerSecond = 0.7F;
/// Of the spells. The others stay off home and the back key, or late scenes would hardly ever be reached.
constexpr float kShareThatMayLeave = 0.25F;
constexpr float kShareWithRestart = 0.04F;
constexpr int kOtherFingers = 2;

class Mischief {
 public:
  explicit Mischief(const Game& game)
      : trial(game), random(game.options.seed), child(trial, random.Next(), {.exacting = false}) {}

  // The time is looked at only between rounds, so the last spell and its recovery may run past
  // `minutes`.
  Verdict Run(double minutes, const std::string& failurePicture) {
    const auto play = [&] {
      trial.Launch();
      while (trial.Seconds() < minutes * 60) {
        Spell();
        // A spell stops at a request to quit, so the app has to be launched afresh before the
        // child can play on.
        if (trial.App().QuitRequested() || random.Chance(kShareWithRestart)) Restart();
        Recover();
      }
    };
    Verdict verdict = Judge(trial, play, failurePicture);
    // Filled in after Judge, so that a failed run tells how far it came too.
    verdict.summary =
        fmt::format("{} scenes, {:.0f} s, {} gestures, {} interruptions, {} restarts", trial.Visited().size(),
                    trial.Seconds(), finger.Gestures() + child.Gestures(), interruptions, restarts);
    return verdict;
  }

 private:
  void Spell() {
    mayLeave = random.Chance(kShareThatMayLeave);
    // Between any two frames, so that they fall into the middle of gestures too.
    trial.afterFrame = [this] {
      if (random.Chance(kInterruptionsPerSecond * Time::kStep)) Interrupt();
    };
    const double end = trial.Seconds() + random.Float(1, 25);
    while (trial.Seconds() < end && !trial.App().QuitRequested()) random.Chance(0.15F) ? child.Act() : Touch();
    trial.afterFrame = {};
  }

  void Touch() {
    const Vec2 from = Somewhere();
    // One frame passes instead, or the loop in Spell would go round without its clock moving.
    if (!mayLeave && LeadsAway(from)) return trial.Step();
    // The upper bound is left out, so this draws 0 to 4, and both 3 and 4 become a drag.
    switch (random.Int(0, 5)) {
      case 0:
        for (int taps = random.Int(2, 6); taps > 0; --taps) finger.Tap(from, 0);
        break;
      case 1: finger.Tap(from, random.Float(0, 1)); break;
      case 2: finger.Tap(from); break;
      default:
        finger.Press(from);
        for (int legs = random.Int(1, 4); legs > 0; --legs) finger.SlideTo(Somewhere());
        finger.Lift(random.Chance(0.1F) ? TouchPhase::Cancel : TouchPhase::Up);
    }
    trial.Wait(random.Float(0, 0.3F));
  }

  void Interrupt() {
    ++interruptions;
    engine::App& app = trial.App();
    switch (random.Int(0, 10)) {
      case 0:
        if (mayLeave) engine::Input::FeedBack();
        break;
      case 1:
        Log::Info("[Monkey] To the background and back");
        app.SetFocused(false);
        app.SetPaused(true);
        // The exponent is drawn evenly, so that short and long absences are equally common: -1
        // gives 0.1 s, 2 gives 100 s, and close to 4 nearly three hours.
        app.SkipRealTime(std::pow(10, random.Float(-1, 4)));
        app.SetPaused(false);
        app.SetFocused(true);
        break;
      case 2: app.SetFocused(!engine::Lifetime::IsFocused()); break;
      case 3: Resize(); break;
      case 4: engine::Input::FeedWheel({random.Float(-3, 3), random.Float(-3, 3)}); break;
      default: UseOtherFinger();
    }
  }

  // Mostly to the shapes that the rooms are drawn for, and now and then to any that a window can be dragged to.
  void Resize() {
    const float height = static_cast<float>(random.Int(480, 1441));
    const float shape = random.Chance(0.2F) ? random.Float(0.5F, 4) : random.Float(4.F / 3, 21.F / 9);
    const Vec2 size{std::round(height * shape), height};
    Log::Info("[Monkey] Resizing to {}x{}", size.x, size.y);
    trial.App().SetScreen({.size = size});
  }

  void UseOtherFinger() {
    const int which = random.Int(0, kOtherFingers);
    const Vec2 point = Somewhere();
    const TouchPhase phase = !isDown[which]        ? TouchPhase::Down
                             : random.Chance(0.7F) ? TouchPhase::Up
                                                   : TouchPhase::Move;
    // Leaves before `isDown` changes, as no finger went down.
    if (phase == TouchPhase::Down && !mayLeave && LeadsAway(point)) return;
    isDown[which] = phase != TouchPhase::Up;
    engine::Input::Feed({phase, ToPixel(point), which + 1});
  }

  /// More often than not on something that takes input.
  Vec2 Somewhere() {
    const std::vector<Target> targets = random.Chance(0.6F) ? engine::Input::Targets() : std::vector<Target>{};
    if (!targets.empty()) return targets[random.Int(0, std::ssize(targets))].point;
    return View().Min() + View().Size() * Vec2{random.Float(), random.Float()};
  }

  void Restart() {
    ++restarts;
    trial.Launch();
  }

  void Recover() {
    Log::Info("[Monkey] Playing on with care");
    for (int which = 0; which < kOtherFingers; ++which) {
      if (std::exchange(isDown[which], false)) engine::Input::Feed({TouchPhase::Cancel, {}, which + 1});
    }
    // An interruption may have taken the focus away without giving it back.
    trial.App().SetFocused(true);
    const List<ObjectRef> cards = Object::FindAllWithTag("Card");
    if (Scenes::Active().name != kMenuScene || cards.empty()) return child.FinishScene();
    child.Open(cards[random.Int(0, std::ssize(cards))]);
  }

  // `child` and `finger` are built from `trial`, and `child` also from `random`, so the order of
  // these declarations matters.
  Trial trial;
  engine::Random random;
  Child child;
  Finger finger{trial};
  bool isDown[kOtherFingers] = {};
  bool mayLeave = false;
  int interruptions = 0, restarts = 0;
};

}  // namespace

Verdict Monkey(const Game& game, double minutes, const std::string& failurePicture) {
  return Mischief(game).Run(minutes, failurePicture);
}

}  // namespace tool

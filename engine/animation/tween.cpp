#include "engine/animation/tween.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

enum class Kind : uint8_t { Position, Scale, Rotation, Value };

using Memo = Object::ParentMemo;

/// What a tween can move. Setting world positions in a row keeps the last parent's placement in a memo; whatever else
/// may place an object forgets it.
struct Property {
  Kind kind;
  Vec3 (*get)(const Object&);
  void (*set)(Object&, Vec3, Memo&);
};

constexpr Property kPosition{Kind::Position, [](const Object& o) { return o.Position(); },
                             [](Object& o, Vec3 v, Memo& memo) { o.SetPosition(v, memo); }};
constexpr Property kAnchoredPosition{Kind::Position, [](const Object& o) { return Vec3(o.AnchoredPosition(), 0); },
                                     [](Object& o, Vec3 v, Memo& memo) {
                                       o.SetAnchoredPosition(v);
                                       memo.Forget();
                                     }};
constexpr Property kScale{Kind::Scale, [](const Object& o) { return o.LocalScale(); },
                          [](Object& o, Vec3 v, Memo& memo) {
                            o.SetLocalScale(v);
                            memo.Forget();
                          }};
constexpr Property kRotation{Kind::Rotation, [](const Object& o) { return o.Rotation(); },
                             [](Object& o, Vec3 v, Memo& memo) {
                               o.SetRotation(v);
                               memo.Forget();
                             }};
constexpr Property kLocalRotation{Kind::Rotation, [](const Object& o) { return o.LocalRotation(); },
                                  [](Object& o, Vec3 v, Memo& memo) {
                                    o.SetLocalRotation(v);
                                    memo.Forget();
                                  }};
constexpr Property kValue{Kind::Value, nullptr, nullptr};

}  // namespace

/// What the pass over all tweens reads and writes of one, in one cache line; the rest waits in its RunningTween. The
/// pass reads them in order from one block, so that with thousands of tweens it reads two lines a tween: this and
/// the first of its object.
struct alignas(64) Motion {
  /// Not a Ref, whose test of life lies in another line. A destroyed object is inactive until its memory is freed,
  /// and the tweens of freed objects end before the pass comes to them (see `TweenList::LetGoOfFreedObjects`).
  Object* object = nullptr;
  /// Where its time began on its clock (game or real time). A pass only reads it while the tween runs, so that the
  /// line need not be written back.
  double start = 0;
  double lapsPerSecond = 0;  ///< A product is much quicker than a quotient.
  Vec3 from, to;
  float seconds = 0, delay = 0;
  Kind kind = Kind::Position;
  // In a byte each, to keep to one line.
  uint8_t ease = static_cast<uint8_t>(Ease::OutExpo);
  uint8_t loop = static_cast<uint8_t>(Loop::None);
  bool worldMove = false;  ///< By far the most common, set without a call through its property.
  bool realTime = false;
  bool ended = false;

  Loop Looping() const { return static_cast<Loop>(loop); }

  float Share(double elapsed) const {
    const double laps = elapsed * lapsPerSecond;
    // Whole laps as an integer, which is quicker than floor and fmod; beyond 2^53 laps a double holds no fraction.
    const bool countable = laps < 0x1p53;
    const int64_t whole = countable ? static_cast<int64_t>(laps) : 0;
    const float share =
        Evaluate(static_cast<Ease>(ease), countable ? static_cast<float>(laps - static_cast<double>(whole)) : 0);
    // Which way a lap runs, without a branch (see Pick).
    return Pick(Looping() == Loop::PingPong && whole % 2 == 1, share, 1 - share);
  }
};
static_assert(sizeof(Motion) == 64);

struct RunningTween : Referent {
  /// The same object as its motion's, for the questions asked of tweens between passes.
  ObjectRef object;
  const Property* property = nullptr;
  size_t index = 0;  ///< Of its motion, which sits at the same place in its list as this does in its own.
  std::function<void(float)> onUpdate;
  std::function<void()> onComplete;
  std::optional<float> turn;

  void End() { CutLifeline(); }
};

namespace {

/// The running tweens in the order in which they began, their motions in one block and the rest beside them. Those
/// that are over stay until the end of the next pass, so that a callback never frees itself.
struct TweenList {
  std::vector<Motion> motions;
  std::vector<std::unique_ptr<RunningTween>> tweens;
  /// The tweens from this place on began in this frame and first move in the next.
  size_t youngFrom = 0;
  int64_t youngFrame = -1;
  uint64_t objectsFreed = 0;  ///< As Object::FreedCount() stood when the tweens last let go of freed objects.

  Motion& MotionOf(const RunningTween& tween) { return motions[tween.index]; }

  bool IsOver(size_t i) const { return motions[i].ended || !tweens[i]->object; }
  bool RunsOn(size_t i, const ObjectRef& object) const { return !IsOver(i) && tweens[i]->object == object; }
  void End(size_t i) {
    if (!std::exchange(motions[i].ended, true)) tweens[i]->End();
  }

  RunningTween& Add(const ObjectRef& object, const Property& property, Motion motion) {
    if (youngFrame != Time::Frame()) {
      youngFrame = Time::Frame();
      youngFrom = motions.size();
    }
    auto tween = std::make_unique<RunningTween>();
    tween->object = object;
    tween->property = &property;
    tween->index = motions.size();
    motions.push_back(motion);
    return *tweens.emplace_back(std::move(tween));
  }

  void TakeStart(size_t i) {
    const RunningTween& tween = *tweens[i];
    Motion& motion = motions[i];
    if (!tween.property->get) return;
    motion.from = tween.property->get(*motion.object);
    if (tween.turn) {
      motion.to = motion.from + Vec3(0, 0, *tween.turn);
    } else if (motion.kind == Kind::Rotation) {
      // The start is renamed instead of the target, so that the tween ends on the very angles that it was given.
      for (int axis = 0; axis < 3; ++axis) {
        motion.from[axis] = motion.to[axis] - std::remainder(motion.to[axis] - motion.from[axis], 360.F);
      }
    }
  }

  /// Ends the tweens whose objects are gone, once any object has been freed since the last time: before a pass reads
  /// the objects, and after each callback in it.
  void LetGoOfFreedObjects() {
    if (objectsFreed == Object::FreedCount()) return;
    objectsFreed = Object::FreedCount();
    for (size_t i = 0; i < motions.size(); ++i) {
      if (!tweens[i]->object) End(i);
    }
  }

  /// Game time, and real time as the frames count it, so that a jump of the real clock leaves tweens as they are.
  static double GameClock() { return Time::Now(); }
  static double RealClock() { return static_cast<double>(Time::Frame()) / Time::kStepsPerSecond; }
  double lastGameClock = GameClock(), lastRealClock = RealClock();

  /// What a pass over all tweens reads of the clocks, once for all of them, and its memo of placements.
  struct Pass {
    double gameClock, realClock;
    double gameStep, realStep;  ///< Since the last pass.
    Memo memo;
  };
  Pass BeginPass() {
    const double game = GameClock(), real = RealClock();
    return {game, real, game - std::exchange(lastGameClock, game), real - std::exchange(lastRealClock, real), {}};
  }

  void Advance(size_t i, Pass& pass) {
    Motion& motion = motions[i];
    if (motion.ended) return;
    const double step = motion.realTime ? pass.realStep : pass.gameStep;
    if (!motion.object->IsActiveInHierarchy()) {
      // It waits, unless its object has been destroyed.
      motion.start += step;
      if (!tweens[i]->object) End(i);
      return;
    }
    if (step <= 0) return;
    const double clock = motion.realTime ? pass.realClock : pass.gameClock;
    double elapsed = clock - motion.start;
    if (motion.delay > 0) {
      if (!Time::Reached(elapsed, motion.delay)) return;
      elapsed = std::max(0.0, elapsed - std::exchange(motion.delay, 0));
      motion.start = clock - elapsed;
      TakeStart(i);
    }

    const bool done =
        !(motion.seconds > 0) || (motion.Looping() == Loop::None && Time::Reached(elapsed, motion.seconds));
    const Vec3 value = done ? motion.to : Lerp(motion.from, motion.to, motion.Share(elapsed));
    if (motion.worldMove) {
      motion.object->SetPosition(value, pass.memo);
    } else {
      RunningTween& tween = *tweens[i];
      if (tween.property->set) tween.property->set(*motion.object, value, pass.memo);
      if (tween.onUpdate) Call(pass, [&] { tween.onUpdate(value.x); });
    }
    // A callback may have started tweens, and so moved the motions.
    if (!done || IsOver(i)) return;
    End(i);
    if (const RunningTween& tween = *tweens[i]; tween.onComplete) Call(pass, tween.onComplete);
  }

  void Call(Pass& pass, const std::function<void()>& callback) {
    pass.memo.Forget();
    Guarded(callback);
    LetGoOfFreedObjects();
  }

  void EraseOver() {
    size_t kept = 0, keptYoung = youngFrom;
    for (size_t i = 0; i < motions.size(); ++i) {
      if (IsOver(i)) {
        if (i < youngFrom) --keptYoung;
        continue;
      }
      if (kept != i) {
        motions[kept] = motions[i];
        tweens[kept] = std::move(tweens[i]);
      }
      tweens[kept]->index = kept;
      ++kept;
    }
    motions.resize(kept);
    tweens.resize(kept);
    youngFrom = std::min(keptYoung, kept);
  }
};

TweenList& Tweens() { return StateOf<TweenList>(); }

RunningTween* Begin(const ObjectRef& object, const Property& property, Vec3 to, float seconds,
                    std::optional<float> turn = {}) {
  TweenList& list = Tweens();
  Object* target = &*object;
  if (property.kind != Kind::Value) {
    for (size_t i = 0; i < list.motions.size(); ++i) {
      const Motion& other = list.motions[i];
      if (other.object == target && other.kind == property.kind && list.RunsOn(i, object)) list.End(i);
    }
  }
  Motion motion;
  motion.object = target;
  motion.kind = property.kind;
  motion.worldMove = &property == &kPosition;
  motion.to = to;
  motion.seconds = seconds;
  motion.lapsPerSecond = seconds > 0 ? 1.0 / seconds : 0;
  motion.start = TweenList::GameClock();
  RunningTween& tween = list.Add(object, property, motion);
  tween.turn = turn;
  list.TakeStart(tween.index);
  return &tween;
}

}  // namespace

Tween Tween::Move(const ObjectRef& object, Vec3 world, float seconds) {
  return Tween(Begin(object, kPosition, world, seconds));
}

Tween Tween::MoveAnchored(const ObjectRef& object, Vec2 anchored, float seconds) {
  return Tween(Begin(object, kAnchoredPosition, {anchored, 0}, seconds));
}

Tween Tween::Scale(const ObjectRef& object, Vec3 scale, float seconds) {
  return Tween(Begin(object, kScale, scale, seconds));
}

Tween Tween::ScaleAtRate(const ObjectRef& object, Vec3 scale, float perSecond) {
  return Scale(object, scale, perSecond > 0 ? Distance(object->LocalScale(), scale) / perSecond : 0);
}

Tween Tween::Rotate(const ObjectRef& object, Vec3 worldDegrees, float seconds) {
  return Tween(Begin(object, kRotation, worldDegrees, seconds));
}

Tween Tween::RotateBy(const ObjectRef& object, float degrees, float seconds) {
  return Tween(Begin(object, kLocalRotation, {}, seconds, degrees));
}

Tween Tween::Value(const ObjectRef& object, float from, float to, float seconds, std::function<void(float)> onUpdate) {
  RunningTween* tween = Begin(object, kValue, Vec3(to), seconds);
  Tweens().MotionOf(*tween).from = Vec3(from);
  tween->onUpdate = std::move(onUpdate);
  return Tween(tween);
}

Tween Tween::Eased(Ease ease) const {
  if (running) Tweens().MotionOf(*running).ease = static_cast<uint8_t>(ease);
  return *this;
}

Tween Tween::Looped(Loop loop) const {
  if (running) Tweens().MotionOf(*running).loop = static_cast<uint8_t>(loop);
  return *this;
}

Tween Tween::Delayed(float seconds) const {
  if (running) Tweens().MotionOf(*running).delay = seconds;
  return *this;
}

Tween Tween::InRealTime() const {
  if (!running) return *this;
  Motion& motion = Tweens().MotionOf(*running);
  if (!std::exchange(motion.realTime, true)) {
    motion.start = TweenList::RealClock() - (TweenList::GameClock() - motion.start);
  }
  return *this;
}

Tween Tween::Then(std::function<void()> onComplete) const {
  if (running) running->onComplete = std::move(onComplete);
  return *this;
}

void Tween::Kill() const {
  if (running) Tweens().End(running->index);
}

void Tween::StopAll(const ObjectRef& object) {
  TweenList& list = Tweens();
  for (size_t i = 0; i < list.motions.size(); ++i) {
    if (list.RunsOn(i, object)) list.End(i);
  }
}

int Tween::Count(const ObjectRef& object) {
  TweenList& list = Tweens();
  int count = 0;
  for (size_t i = 0; i < list.motions.size(); ++i) count += list.RunsOn(i, object) ? 1 : 0;
  return count;
}

std::optional<Tween::Route> Tween::RouteOf(const ObjectRef& object) {
  TweenList& list = Tweens();
  for (size_t i = 0; i < list.motions.size(); ++i) {
    const Motion& motion = list.motions[i];
    if (motion.kind != Kind::Position || !list.RunsOn(i, object)) continue;
    const Property& property = *list.tweens[i]->property;
    const auto toWorld = [&](Vec3 point) {
      if (&property == &kPosition) return point;
      const Object& parent = object->Parent() ? *object->Parent() : Object::Stage();
      return object->Position() + Vec3(parent.LocalToWorld().Direction(point - property.get(*object)), 0);
    };
    return Route{toWorld(motion.from), toWorld(motion.to), motion.Looping() != Loop::None};
  }
  return {};
}

void Tween::AdvanceAll() {
  TweenList& list = Tweens();
  list.LetGoOfFreedObjects();
  TweenList::Pass pass = list.BeginPass();
  const size_t count = list.youngFrame == Time::Frame() ? list.youngFrom : list.motions.size();
  // With thousands of tweens, their objects no longer fit in the core's cache. Asking for them a few tweens ahead
  // saves a little (2% with 20,000); how far ahead, from 4 to 32, made no difference. The motions come in order, which
  // the processor foresees by itself.
  constexpr size_t kAhead = 8;
  bool someAreOver = false;
  for (size_t i = 0; i < count; ++i) {
    // Harmless for an object that is gone: a prefetch reads nothing.
    if (i + kAhead < count) __builtin_prefetch(list.motions[i + kAhead].object);
    list.Advance(i, pass);
    someAreOver |= list.motions[i].ended;
  }
  // Noted while each was at hand, to spare another walk through memory when none is over. One that a later tween's
  // callback ends is found over in the next pass.
  if (someAreOver) list.EraseOver();
}

}  // namespace engine

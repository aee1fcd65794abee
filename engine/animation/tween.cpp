#include "engine/animation/tween.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

enum class Kind { Position, Scale, Rotation, Value };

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

/// Aligned to a cache line, so that what each frame reads lies in the first two.
struct alignas(64) RunningTween : Referent {
  bool IsOver() const { return ended || !object; }
  bool RunsOn(const ObjectRef& other) const { return !IsOver() && object == other; }
  void End() {
    if (!std::exchange(ended, true)) CutLifeline();
  }

  void TakeStart() {
    if (!property->get) return;
    from = property->get(*object);
    if (turn) {
      to = from + Vec3(0, 0, *turn);
    } else if (property->kind == Kind::Rotation) {
      // The start is renamed instead of the target, so that the tween ends on the very angles that it was given.
      for (int axis = 0; axis < 3; ++axis) from[axis] = to[axis] - std::remainder(to[axis] - from[axis], 360.F);
    }
  }

  /// What a pass over all tweens reads of the clock, once for all of them, and its memo of placements.
  struct Pass {
    int64_t frame;
    float step;  ///< Of game time.
    Memo memo;
  };

  void Advance(Pass& pass) {
    if (IsOver() || born == pass.frame || !object->IsActiveInHierarchy()) return;
    const float step = realTime ? Time::RealDelta() : pass.step;
    if (step <= 0) return;
    elapsed += step;
    if (delay > 0) {
      if (!Time::Reached(elapsed, delay)) return;
      elapsed = std::max(0.0, elapsed - std::exchange(delay, 0));
      TakeStart();
    }

    const bool done = !(seconds > 0) || (loop == Loop::None && Time::Reached(elapsed, seconds));
    const Vec3 value = done ? to : Lerp(from, to, Share());
    // World moves, by far the most common, are set without a call through the property.
    if (property == &kPosition) {
      object->SetPosition(value, pass.memo);
    } else if (property->set) {
      property->set(*object, value, pass.memo);
    }
    // Only value tweens have one; asking the function itself would read a third cache line of every tween.
    if (property == &kValue && onUpdate) {
      pass.memo.Forget();
      Guarded([&] { onUpdate(value.x); });
    }
    if (!done || IsOver()) return;
    End();
    if (onComplete) {
      pass.memo.Forget();
      Guarded(onComplete);
    }
  }

  float Share() const {
    const double laps = elapsed * lapsPerSecond;
    // Whole laps as an integer, which is quicker than floor and fmod; beyond 2^53 laps a double holds no fraction.
    const bool countable = laps < 0x1p53;
    const int64_t whole = countable ? static_cast<int64_t>(laps) : 0;
    const float share = Evaluate(ease, countable ? static_cast<float>(laps - static_cast<double>(whole)) : 0);
    return loop == Loop::PingPong && whole % 2 == 1 ? 1 - share : share;
  }

  // What each frame reads comes first.
  ObjectRef object;
  const Property* property = nullptr;
  double elapsed = 0;
  double lapsPerSecond = 0;  ///< A product is much quicker than a quotient.
  float seconds = 0, delay = 0;
  Vec3 from, to;
  int64_t born = Time::Frame();
  Ease ease = Ease::OutExpo;
  Loop loop = Loop::None;
  bool realTime = false;
  bool ended = false;  ///< The same as its lifeline, without a trip to another cache line.
  std::function<void(float)> onUpdate;
  std::function<void()> onComplete;
  std::optional<float> turn;
};

namespace {

/// Those that are over stay until the end of the next pass, so that a callback never frees itself.
std::vector<std::unique_ptr<RunningTween>>& Tweens() { return StateOf<std::vector<std::unique_ptr<RunningTween>>>(); }

RunningTween* Begin(const ObjectRef& object, const Property& property, Vec3 to, float seconds,
                    std::optional<float> turn = {}) {
  auto tween = std::make_unique<RunningTween>();
  tween->object = &*object;
  tween->property = &property;
  tween->to = to;
  tween->turn = turn;
  tween->seconds = seconds;
  tween->lapsPerSecond = seconds > 0 ? 1.0 / seconds : 0;
  tween->TakeStart();
  for (const auto& other : Tweens()) {
    if (property.kind != Kind::Value && other->property->kind == property.kind && other->RunsOn(object)) other->End();
  }
  return Tweens().emplace_back(std::move(tween)).get();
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
  tween->from = Vec3(from);
  tween->onUpdate = std::move(onUpdate);
  return Tween(tween);
}

Tween Tween::Eased(Ease ease) const {
  if (running) running->ease = ease;
  return *this;
}

Tween Tween::Looped(Loop loop) const {
  if (running) running->loop = loop;
  return *this;
}

Tween Tween::Delayed(float seconds) const {
  if (running) running->delay = seconds;
  return *this;
}

Tween Tween::InRealTime() const {
  if (running) running->realTime = true;
  return *this;
}

Tween Tween::Then(std::function<void()> onComplete) const {
  if (running) running->onComplete = std::move(onComplete);
  return *this;
}

void Tween::Kill() const {
  if (running) running->End();
}

void Tween::StopAll(const ObjectRef& object) {
  for (const auto& tween : Tweens()) {
    if (tween->RunsOn(object)) tween->End();
  }
}

int Tween::Count(const ObjectRef& object) {
  return static_cast<int>(std::ranges::count_if(Tweens(), [&](const auto& tween) { return tween->RunsOn(object); }));
}

std::optional<Tween::Route> Tween::RouteOf(const ObjectRef& object) {
  for (const auto& tween : Tweens()) {
    if (tween->property->kind != Kind::Position || !tween->RunsOn(object)) continue;
    const auto toWorld = [&](Vec3 point) {
      if (tween->property == &kPosition) return point;
      const Object& parent = object->Parent() ? *object->Parent() : Object::Stage();
      return object->Position() + Vec3(parent.LocalToWorld().Direction(point - tween->property->get(*object)), 0);
    };
    return Route{toWorld(tween->from), toWorld(tween->to), tween->loop != Loop::None};
  }
  return {};
}

void Tween::AdvanceAll() {
  auto& tweens = Tweens();
  RunningTween::Pass pass{Time::Frame(), Time::Delta(), {}};
  // With thousands of tweens, they and their objects no longer fit in the cache; asking for them a few tweens ahead
  // hides most of the wait: first for the tween, then for what it points to.
  constexpr size_t kAhead = 8;
  bool someAreOver = false;
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    if (i + 2 * kAhead < count) {
      const char* later = reinterpret_cast<const char*>(tweens[i + 2 * kAhead].get());
      __builtin_prefetch(later);
      __builtin_prefetch(later + 64);
    }
    if (i + kAhead < count) tweens[i + kAhead]->object.Prefetch(2);
    RunningTween& tween = *tweens[i];
    tween.Advance(pass);
    someAreOver |= tween.IsOver();
  }
  // Noted while each was at hand, to spare another walk through memory when none is over. One that a later tween's
  // callback ends is found over in the next pass.
  if (someAreOver) std::erase_if(tweens, [](const auto& tween) { return tween->IsOver(); });
}

}  // namespace engine

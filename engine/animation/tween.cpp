#include "engine/animation/tween.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

enum class Kind { Position, Scale, Rotation, Value };

/// What a tween can move.
struct Property {
  Kind kind;
  Vec3 (*get)(const Object&);
  void (*set)(Object&, Vec3);
};

constexpr Property kPosition{Kind::Position, [](const Object& o) { return o.Position(); },
                             [](Object& o, Vec3 v) { o.SetPosition(v); }};
constexpr Property kAnchoredPosition{Kind::Position, [](const Object& o) { return Vec3(o.AnchoredPosition(), 0); },
                                     [](Object& o, Vec3 v) { o.SetAnchoredPosition(v); }};
constexpr Property kScale{Kind::Scale, [](const Object& o) { return o.LocalScale(); },
                          [](Object& o, Vec3 v) { o.SetLocalScale(v); }};
constexpr Property kRotation{Kind::Rotation, [](const Object& o) { return o.Rotation(); },
                             [](Object& o, Vec3 v) { o.SetRotation(v); }};
constexpr Property kLocalRotation{Kind::Rotation, [](const Object& o) { return o.LocalRotation(); },
                                  [](Object& o, Vec3 v) { o.SetLocalRotation(v); }};
constexpr Property kValue{Kind::Value, nullptr, nullptr};

}  // namespace

struct RunningTween : Referent {
  bool IsOver() const { return !Life() || !object; }
  bool RunsOn(const ObjectRef& other) const { return !IsOver() && object == other; }
  void End() { CutLifeline(); }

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

  /// What a pass over all tweens reads of the clock, once for all of them.
  struct Pass {
    int64_t frame;
    float step;  ///< Of game time.
  };

  void Advance(const Pass& pass) {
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
    if (property->set) property->set(*object, value);
    if (onUpdate) Guarded([&] { onUpdate(value.x); });
    if (!done || IsOver()) return;
    End();
    if (onComplete) Guarded(onComplete);
  }

  float Share() const {
    const double laps = elapsed / seconds;
    // Whole laps as an integer, which is quicker than floor and fmod; beyond 2^53 laps a double holds no fraction.
    const bool countable = laps < 0x1p53;
    const int64_t whole = countable ? static_cast<int64_t>(laps) : 0;
    const float share = Evaluate(ease, countable ? static_cast<float>(laps - static_cast<double>(whole)) : 0);
    return loop == Loop::PingPong && whole % 2 == 1 ? 1 - share : share;
  }

  ObjectRef object;
  const Object* target = nullptr;  ///< The object's address, only to prefetch it.
  const Property* property = nullptr;
  Vec3 from, to;
  std::optional<float> turn;
  float seconds = 0, delay = 0;
  double elapsed = 0;
  int64_t born = Time::Frame();
  Ease ease = Ease::OutExpo;
  Loop loop = Loop::None;
  bool realTime = false;
  std::function<void(float)> onUpdate;
  std::function<void()> onComplete;
};

namespace {

/// Those that are over stay until the end of the next pass, so that a callback never frees itself.
std::vector<std::unique_ptr<RunningTween>>& Tweens() { return StateOf<std::vector<std::unique_ptr<RunningTween>>>(); }

RunningTween* Begin(const ObjectRef& object, const Property& property, Vec3 to, float seconds,
                    std::optional<float> turn = {}) {
  auto tween = std::make_unique<RunningTween>();
  tween->object = &*object;
  tween->target = &*object;
  tween->property = &property;
  tween->to = to;
  tween->turn = turn;
  tween->seconds = seconds;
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
  const RunningTween::Pass pass{Time::Frame(), Time::Delta()};
  // With thousands of tweens their objects no longer fit in the cache; asking for them a few tweens ahead hides most
  // of the wait. Prefetching an address that has since been freed is harmless.
  constexpr size_t kAhead = 8;
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    if (i + 2 * kAhead < count) __builtin_prefetch(tweens[i + 2 * kAhead].get());
    if (i + kAhead < count) __builtin_prefetch(tweens[i + kAhead]->target);
    tweens[i]->Advance(pass);
  }
  std::erase_if(tweens, [](const auto& tween) { return tween->IsOver(); });
}

}  // namespace engine

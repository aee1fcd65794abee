// Tweens: a position, scale, rotation or number that runs to a target over time.
//
//   Tween::Move(spoon, bowl->Position(), 1).Eased(Ease::Linear).Then(Weakly([this] { Stir(); }));
//
// A tween starts from the present value, first moves on the next frame and ends exactly on its target. It waits while
// its object is inactive and dies with it. A new position, scale or rotation tween replaces the one of its kind on that
// object, whose completion is then never called; value tweens run side by side. Callbacks may start and stop tweens.
#pragma once

#include <functional>
#include <optional>

#include "engine/animation/ease.h"
#include "engine/scene/fwd.h"

namespace engine {

enum class Loop { None, Restart, PingPong };
ENUM_NAMES(Loop, None, Restart, PingPong)

struct RunningTween;

/// A handle, true while its tween runs. Dropping it does not stop the tween.
class Tween {
 public:
  Tween() = default;

  static Tween Move(const ObjectRef& object, Vec3 world, float seconds);
  static Tween MoveAnchored(const ObjectRef& object, Vec2 anchored, float seconds);
  static Tween Scale(const ObjectRef& object, Vec3 scale, float seconds);
  /// Takes the distance between the two scale vectors divided by `perSecond`.
  static Tween ScaleAtRate(const ObjectRef& object, Vec3 scale, float perSecond);
  /// Each Euler angle goes the short way round.
  static Tween Rotate(const ObjectRef& object, Vec3 worldDegrees, float seconds);
  /// Turns about z by any angle. A whole turn with Ease::Linear and Loop::Restart spins for ever.
  static Tween RotateBy(const ObjectRef& object, float degrees, float seconds);
  /// `object` only hosts it.
  static Tween Value(const ObjectRef& object, float from, float to, float seconds, std::function<void(float)> onUpdate);

  /// The default is Ease::OutExpo.
  Tween Eased(Ease ease) const;
  /// A looping tween never completes.
  Tween Looped(Loop loop) const;
  /// Waits first, and starts from the value that it finds then.
  Tween Delayed(float seconds) const;
  /// Ignores the time scale.
  Tween InRealTime() const;
  /// Called after the last value is set, when the tween no longer counts as running.
  Tween Then(std::function<void()> onComplete) const;

  /// Stops where it is, without completing. Harmless once it has ended.
  void Kill() const;
  explicit operator bool() const { return static_cast<bool>(running); }

  static void StopAll(const ObjectRef& object);
  static int Count(const ObjectRef& object);

  /// In world units.
  struct Route {
    Vec3 from, to;
    bool loops;
  };
  /// Of the object's running position tween.
  static std::optional<Route> RouteOf(const ObjectRef& object);

  /// The app calls it once a frame.
  static void AdvanceAll();

 private:
  explicit Tween(Ref<RunningTween> running) : running(std::move(running)) {}
  Ref<RunningTween> running;
};

}  // namespace engine

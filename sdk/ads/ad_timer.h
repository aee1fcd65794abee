// A cancellable wait on real time, so that it runs while an ad has paused the game.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace ZelvoSDK::Ads {

/// It runs as a routine of `host`, which must own it. Starting it again cancels the earlier wait.
class AdTimer {
 public:
  using Action = std::function<void()>;
  using Condition = std::function<bool()>;

  AdTimer() = default;
  AdTimer(const AdTimer&) = delete;
  AdTimer& operator=(const AdTimer&) = delete;

  /// With 0 seconds, `action` runs on the next frame.
  void Start(engine::Component& host, double seconds, Action action) {
    StartPatiently(host, seconds, {}, std::move(action));
  }

  /// After `seconds` it waits on while `hold` is true, and then one more frame: an answer that was queued behind a
  /// stall gets in ahead of its timeout.
  void StartPatiently(engine::Component& host, double seconds, Condition hold, Action action) {
    Cancel();
    routine = host.StartRoutine(Wait(seconds, std::move(hold), std::move(action)));
  }

  void Cancel() { std::exchange(routine, {}).Stop(); }
  /// Already false while its action runs.
  bool IsPending() const { return static_cast<bool>(routine); }

 private:
  engine::Routine Wait(double seconds, Condition hold, Action action) {
    if (seconds > 0) co_await engine::RealSeconds{seconds};
    while (hold && hold()) co_await engine::NextFrame{};
    if (hold || seconds <= 0) co_await engine::NextFrame{};
    routine = {};
    action();
  }

  engine::RoutineHandle routine;
};

}  // namespace ZelvoSDK::Ads

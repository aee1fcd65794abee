// Routines: coroutines that a component starts and the engine resumes on later frames.
//
// g++ 12 destroys twice an owning temporary that is built inside a co_await operand. So a routine takes its arguments
// by value, and only plain waits and named routines can be awaited:
//
//   co_await Seconds{1};
//   while (!ready) co_await NextFrame{};
//   Routine pour = Pour(jug);
//   co_await pour;
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

struct Seconds {
  double value;
};
struct RealSeconds {
  double value;
};
struct NextFrame {};
/// The end of this frame; from there, the end of the next.
struct EndOfFrame {};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct Wait {
    enum class Until { GameTime, RealTime, Frame, FrameEnd } until = Until::Frame;
    double seconds = 0;
  };

  struct promise_type {
    struct AwaitChild : std::suspend_always {
      Handle child;
      void await_resume() const {
        if (child.promise().failure) std::rethrow_exception(child.promise().failure);
      }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Seconds s) { return Suspend({Wait::Until::GameTime, s.value}); }
    std::suspend_always await_transform(RealSeconds s) { return Suspend({Wait::Until::RealTime, s.value}); }
    std::suspend_always await_transform(NextFrame) { return Suspend({Wait::Until::Frame}); }
    std::suspend_always await_transform(EndOfFrame) { return Suspend({Wait::Until::FrameEnd}); }
    AwaitChild await_transform(Routine& nested) {
      child = nested.handle;
      return {{}, child};
    }

    std::suspend_always Suspend(Wait next) {
      wait = next;
      return {};
    }

    Wait wait;
    Handle child;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  ~Routine() {
    if (handle) handle.destroy();
  }

 private:
  friend class RunningRoutine;
  explicit Routine(Handle handle) : handle(handle) {}
  Handle handle;
};

class RunningRoutine;

/// True while its routine runs. Dropping the handle does not stop the routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<RunningRoutine> routine) : routine(std::move(routine)) {}

  /// From inside the routine, takes effect at its next co_await. Harmless once it has ended.
  void Stop() const;
  explicit operator bool() const { return static_cast<bool>(routine); }

 private:
  Ref<RunningRoutine> routine;
};

}  // namespace engine

/*
 * Drives started routines and delayed calls. Start runs a routine at once up to its first wait;
 * later passes of ResumeRoutines continue those that are due. Ending or stopping a routine only
 * cuts its lifeline, and its frames stay in place until Sweep frees them.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/messages.h"
#include "engine/scene/world.h"

namespace engine {

using Until = Routine::Wait::Until;

void RoutineHandle::Stop() const {
  if (routine) routine->Stop();
}

bool RunningRoutine::IsDue(bool atFrameEnd) const {
  if (!Life() || atFrameEnd != (until == Until::FrameEnd)) return false;
  if (atFrameEnd) return true;
  // A routine resumes at most once per frame here, so even a wait of zero seconds lasts until a
  // later frame.
  if (Time::Frame() == suspendedInFrame) return false;
  return until == Until::Frame || Time::Reached(until == Until::GameTime ? Time::Now() : Time::RealNow(), due);
}

void RunningRoutine::Resume() {
  Advance(routine.handle);
  if (!routine.handle.done()) return;
  Stop();
  try {
    // A failure in a nested routine arrives here too, unless an outer one catches it at its
    // co_await.
    if (const std::exception_ptr failure = routine.handle.promise().failure) std::rethrow_exception(failure);
  } catch (...) {
    LogFailureOf(*owner);
  }
}

void RunningRoutine::Advance(Routine::Handle handle) {
  Routine::promise_type& promise = handle.promise();
  do {
    if (promise.child) {
      if (!promise.child.done()) Advance(promise.child);
      if (!promise.child.done()) return;
      promise.child = {};
    }
    if (!Life()) return;
    // If this leaves a new child, the loop starts it at once; a child that ends without waiting
    // costs its parent no frame.
    handle.resume();
  } while (promise.child);

  // Only the routine that really waits gets here; outer ones return above and leave its values
  // alone.
  until = promise.wait.until;
  due = (until == Until::GameTime ? Time::Now() : Time::RealNow()) + promise.wait.seconds;
  suspendedInFrame = Time::Frame();
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  RunningRoutine* running = routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine))).get();
  owner.hasRoutines = true;
  running->Resume();
  return RoutineHandle(running);
}

void Scheduler::StopRoutinesOf(const Component& owner) {
  for (const auto& routine : routines) {
    if (routine->owner == &owner) routine->Stop();
  }
}

void Scheduler::ResumeRoutines(bool atFrameEnd) {
  // The count is fixed beforehand: routines started during the pass have already had their first
  // run in Start.
  for (size_t i = 0, count = routines.size(); i < count; ++i) {
    if (routines[i]->IsDue(atFrameEnd)) routines[i]->Resume();
  }
}

void Scheduler::Sweep() {
  // Set aside first: freeing a routine runs its locals' destructors, which may start another.
  std::vector<std::unique_ptr<RunningRoutine>> ended;
  for (auto& routine : routines) {
    if (!routine->Life()) ended.push_back(std::move(routine));
  }
  if (!ended.empty()) std::erase(routines, nullptr);
}

void Scheduler::RunCalls() {
  calls.RunDue(Time::Now(), [this](const Call& call, double due) {
    Component* owner = call.owner.Get();
    if (!owner) return;
    // Counted from the due time, so lateness does not add up: due at 2.0 with period 0.5 but run
    // at 2.1, it is next due at 2.5.
    if (call.period > 0) calls.Add(due + call.period, call);
    try {
      if (call.action) {
        call.action();
      } else if (!CallByName(*owner, call.method, {})) {
        WarnUnanswered(*owner->Owner(), call.method);
      }
    } catch (...) {
      LogFailureOf(*owner);
    }
  });
}

}  // namespace engine

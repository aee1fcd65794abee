/*
 * Hands a component's switch, routines and delayed calls on to World and Scheduler. All components
 * share one list of delayed calls, whose entries name their owner, so cancelling filters that
 * list.
 */
#include "engine/scene/component.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool value) {
  enabled = value;
  // Before OnCreated there is nothing to switch yet.
  if (created) World::Get().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (dying || !owner->IsActiveInHierarchy()) return {};
  return Scheduler::Get().Start(*this, std::move(routine));
}

void Component::StopRoutines() {
  // The flag is cleared before the call, and a component without routines does not trouble the
  // scheduler.
  if (std::exchange(hasRoutines, false)) Scheduler::Get().StopRoutinesOf(*this);
}

// A period of 0 stands for a call that is made once.
void Component::CallLater(std::string_view method, float seconds) { CallEvery(method, seconds, 0); }

void Component::CallLater(float seconds, std::function<void()> action) {
  Scheduler::Get().calls.Add(Time::Now() + seconds, {.owner = this, .action = std::move(action)});
}

void Component::CallEvery(std::string_view method, float firstSeconds, float periodSeconds) {
  Scheduler::Get().calls.Add(Time::Now() + firstSeconds,
                             {.owner = this, .method = std::string(method), .period = periodSeconds});
}

void Component::CancelCalls(std::string_view method) {
  // Calls that were given a function carry no method name, so a name does not reach them; the
  // overload without one does.
  Scheduler::Get().calls.RemoveIf([&](const auto& call) { return call.owner.Get() == this && call.method == method; });
}

void Component::CancelCalls() {
  Scheduler::Get().calls.RemoveIf([&](const auto& call) { return call.owner.Get() == this; });
}

}  // namespace engine

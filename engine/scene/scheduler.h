// Resumes routines and makes delayed calls when their time has come.
#pragma once

#include "engine/core/agenda.h"
#include "engine/core/run_state.h"
#include "engine/scene/component.h"

namespace engine {

/// A started routine. References to it die when it ends or is stopped; its frames are freed between engine frames.
class RunningRoutine : public Referent {
 public:
  RunningRoutine(Component& owner, Routine routine) : owner(&owner), routine(std::move(routine)) {}

  bool IsDue(bool atFrameEnd) const;
  void Resume();
  void Stop() { CutLifeline(); }

  Component* const owner;

 private:
  /// Resumes the innermost routine under `handle`, and each outer one as the inner one ends.
  void Advance(Routine::Handle handle);

  Routine routine;
  Routine::Wait::Until until = Routine::Wait::Until::Frame;
  double due = 0;
  int64_t suspendedInFrame = 0;
};

class Scheduler : public RunState<Scheduler> {
 public:
  struct Call {
    Ref<Component> owner;
    std::string method;  ///< Called by name, unless there is an action.
    std::function<void()> action;
    float period = 0;
  };

  RoutineHandle Start(Component& owner, Routine routine);
  void StopRoutinesOf(const Component& owner);
  void ResumeRoutines(bool atFrameEnd);
  void Sweep();

  void RunCalls();

  Agenda<Call> calls;

 private:
  std::vector<std::unique_ptr<RunningRoutine>> routines;
};

}  // namespace engine

// Owns the running app's objects and takes their components through their hooks.
#pragma once

#include "engine/core/run_state.h"
#include "engine/scene/component.h"

namespace engine {

/// Inside a catch block: logs the exception as coming from `component`.
void LogFailureOf(const Component& component);

class World : public RunState<World> {
 public:
  World();

  Object& Stage() { return *stage; }

  /// Moves the children of a detached `holder` under `parent` and wakes them together.
  void Settle(Object& holder, Object& parent);
  /// Brings a subtree in line after a change of its active flag or its parent.
  void Refresh(Object& object);
  /// Brings a subtree's frame hooks in line after a change of its flag of being out of sight, or of its parent.
  void Rest(Object& object);
  /// Runs whichever of OnCreated, OnEnabled and OnDisabled the component's state now calls for.
  void Refresh(Component& component);

  void DestroyLater(Object& object) { doomedObjects.emplace_back(&object); }
  /// References between the objects stay alive until all of their hooks have run.
  void DestroyNow(std::vector<Object*> objects);
  /// Destroys the top-level objects; those kept across scenes only when `all`.
  void Clear(bool all);

  void RunFirstFrames();
  void RunFrame();
  void RunLateFrame();
  void DestroyDoomed();
  /// Only between frames, when no component is on the stack.
  void ReleaseMemory();

  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyQuit();

 private:
  using Hook = void (Component::*)();

  void UpdateActivity(Object& object, std::vector<Component*>& changed);
  void SetResting(Object& object, bool resting);
  void RefreshAll(std::vector<Component*>& changed);
  void Enlist(Component& component);
  void RunList(std::vector<Ref<Component>>& list, Hook hook, bool Component::*wanted, bool Component::*listed);
  void Finish(Component& component);
  void CutLifelines(Object& object);
  template <class... Args>
  void NotifyRunning(void (Component::*hook)(Args...), Args... args);
  template <class... Args>
  static void Call(Component& component, void (Component::*hook)(Args...), Args... args);

  std::unique_ptr<Object> stage;
  std::vector<Ref<Component>> awaitingFirstFrame, frameList, lateFrameList;
  std::vector<ObjectRef> doomedObjects;
  std::vector<std::unique_ptr<Referent>> graveyard;
};

}  // namespace engine

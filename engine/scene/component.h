// The base of every behaviour that sits on an object.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

class Component : public Referent {
 public:
  /// A subclass says here what scenes can set and call; see content/schema.h.
  static void Describe(Schema<Component>&) {}

  /// The object that carries this component; set before any hook, but not yet in the constructor.
  ObjectRef Owner() const { return owner; }
  const TypeInfo& Type() const { return *type; }

  /// The first `T` on the same object, or empty.
  template <class T>
  Ref<T> Sibling() const {
    return owner->Get<T>();
  }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Enabled, on an object that is active in the hierarchy.
  bool IsRunning() const { return running; }

  /// Runs the first step at once. The routine outlives SetEnabled(false) and ends when the object is deactivated;
  /// on an inactive object it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines();

  /// Delayed calls run on game time, go on while the object is inactive and die with the component.
  /// `method` is one of the described Methods.
  void CallLater(std::string_view method, float seconds);
  void CallLater(float seconds, std::function<void()> action);
  void CallEvery(std::string_view method, float firstSeconds, float periodSeconds);
  void CancelCalls(std::string_view method);
  void CancelCalls();

  /// Wraps a callback that may outlive this component: it does nothing once the component is gone.
  template <class Callback>
  auto Weakly(Callback callback) const {
    return [life = Life(), callback = std::move(callback)](auto&&... args) mutable {
      if (life) callback(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  friend class Object;
  friend class World;
  friend class Scheduler;

  /// As soon as the component has its object, before a scene's fields are read.
  virtual void OnAttached() {}
  /// When its object is first active (even if the component is disabled), after all references are resolved.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  /// Once, before its first OnFrame.
  virtual void OnFirstFrame() {}
  // The defaults take the component off the frame's lists, so only those that override cost anything.
  virtual void OnFrame() { wantsFrames = false; }
  virtual void OnLateFrame() { wantsLateFrames = false; }
  virtual void OnDisabled() {}
  /// Only after OnCreated. References to the component are still alive here.
  virtual void OnDestroyed() {}
  /// The app goes to the background (true) or returns.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  /// The app is about to end; its objects are destroyed afterwards.
  virtual void OnQuit() {}

  Object* owner = nullptr;
  const TypeInfo* type = nullptr;
  bool enabled = true;
  bool running = false;
  bool created = false;
  bool started = false;
  bool dying = false;
  bool wantsFrames = true, wantsLateFrames = true;
  bool inFrameList = false, inLateFrameList = false;
  bool resting = false;  ///< Its object is out of sight: it leaves the frame's lists until it is back.
  bool hasRoutines = false;
};

}  // namespace engine

// The two bases from which a step is scripted in its scene: an objective tells when the child has done something, and a
// reaction does something when it is switched.
#pragma once

#include "engine/prelude.h"

class BaseObjective : public Component {
 public:
  static void Describe(Schema<BaseObjective>& schema);

  bool IsComplete() const { return isComplete; }
  /// Raises nothing.
  void IsComplete(bool value) { isComplete = value; }

  SceneEvent OnComplete;

 protected:
  /// Raises OnComplete on every call.
  void Complete();

  bool isComplete = false;
};

class Reaction : public Component {
 public:
  static void Describe(Schema<Reaction>& schema);

  /// Only a flag: it does not enable or disable the component.
  bool ActiveState() const { return _isActive; }
  /// The reaction acts on every call, whether or not that is a change.
  void ActiveState(bool value);
  /// Called by a progression when this reaction's turn comes.
  virtual void Activate() {}

 private:
  virtual void OnSwitched(bool /*active*/) {}

  bool _isActive = true;
};

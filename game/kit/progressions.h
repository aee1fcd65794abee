// Objectives that switch a row of reactions on, one after another. They differ in where they begin and end.
#pragma once

#include "game/kit/objective.h"

class Progression : public BaseObjective {
 protected:
  /// Reaction 0 as given, all others off.
  void SwitchAllOff(bool firstOn);
  /// An index outside the row is passed over.
  void SwitchOff(int index);
  /// Switches it on and calls its Activate.
  void Begin(int index);

  List<Ref<Reaction>> reactions;
};

/// Begins on the first reaction, and completes on every step past the last.
class ProgressiveObjective : public Progression {
 public:
  static void Describe(Schema<ProgressiveObjective>& schema);

  void NextTarget();

  int Progress = 0;

 private:
  void OnCreated() override { SwitchAllOff(true); }
};

/// Begins on the first reaction, and completes once, on reaching the last.
class KeepAliveProgressObjective : public Progression {
 public:
  static void Describe(Schema<KeepAliveProgressObjective>& schema);

  void NextTarget();

  int Progress = 0;
  bool KeepAlive = false;  ///< Earlier reactions stay on.

 private:
  void OnCreated() override { SwitchAllOff(true); }

  bool isCompleted = false;
};

/// Begins before the first reaction, and completes on reaching the last.
class ImprovedProgressiveObjective : public Progression {
 public:
  static void Describe(Schema<ImprovedProgressiveObjective>& schema);

  void Next();

 private:
  void OnCreated() override;

  int progress = -1;
  bool activateFirstOnAwake = false;
};

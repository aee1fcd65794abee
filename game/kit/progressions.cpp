/*
 * Three progressions move an index along the row of reactions that their base holds. A step
 * normally switches the old reaction off, advances the index, then switches the new one on and
 * activates it. The base's helpers pass over an index outside the row, so the steps can call them
 * at either end.
 */
#include "game/kit/progressions.h"

void Progression::SwitchAllOff(bool firstOn) {
  for (int i = 0; i < reactions.Count(); ++i) reactions[i]->ActiveState(firstOn && i == 0);
}

void Progression::SwitchOff(int index) {
  if (reactions.HasIndex(index)) reactions[index]->ActiveState(false);
}

void Progression::Begin(int index) {
  if (!reactions.HasIndex(index)) return;
  reactions[index]->ActiveState(true);
  reactions[index]->Activate();
}

void ProgressiveObjective::Describe(Schema<ProgressiveObjective>& schema) {
  BaseObjective::Describe(schema);
  schema.AtLeast(1, MEMBER_AS("_objectives", reactions)).Optional(MEMBER(Progress)).Methods(MEMBER(NextTarget));
}

void ProgressiveObjective::NextTarget() {
  // The index stops at the count: with 3 reactions the third call moves it from 2 to 3 and
  // completes, and later calls complete without moving it.
  if (Progress < reactions.Count()) {
    SwitchOff(Progress);
    // The step is taken inside the log call, so the two must stay or be parted together.
    Log::Info("{}", ++Progress);
  }
  if (Progress < reactions.Count()) {
    Begin(Progress);
  } else {
    Complete();
  }
}

void KeepAliveProgressObjective::Describe(Schema<KeepAliveProgressObjective>& schema) {
  BaseObjective::Describe(schema);
  schema.AtLeast(2, MEMBER_AS("_objectives", reactions))
      .Optional(MEMBER(Progress), MEMBER(KeepAlive))
      .Methods(MEMBER(NextTarget));
}

void KeepAliveProgressObjective::NextTarget() {
  if (isCompleted) return;
  if (!KeepAlive) SwitchOff(Progress);
  // With 3 reactions this is 2, so the second call completes, just after reaction 2 has begun.
  const int last = reactions.Count() - 1;
  Log::Info("Progress : {} - Objectives Length : {}", ++Progress, last);
  Begin(Progress);
  // The reaction may have stepped on, and completed, by itself.
  if (Progress < last || isCompleted) return;
  isCompleted = true;
  Complete();
}

void ImprovedProgressiveObjective::Describe(Schema<ImprovedProgressiveObjective>& schema) {
  BaseObjective::Describe(schema);
  schema.Optional(MEMBER_AS("objectives", reactions), MEMBER(activateFirstOnAwake)).Methods(MEMBER(Next));
}

void ImprovedProgressiveObjective::OnCreated() {
  SwitchAllOff(false);
  // Switched on only; its Activate waits for the first Next, which begins this same reaction.
  if (activateFirstOnAwake && !reactions.empty()) reactions[0]->ActiveState(true);
}

void ImprovedProgressiveObjective::Next() {
  if (isComplete) return;
  // The index starts at -1, so the first call switches nothing off and begins reaction 0.
  SwitchOff(progress);
  Begin(++progress);
  // The flag is read again because Begin may have led back into Next and completed there.
  if (progress + 1 == reactions.Count() && !isComplete) Complete();
}

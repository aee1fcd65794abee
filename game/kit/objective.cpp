/*
 * Keeps one flag for each base and tells others through an event or a virtual call.
 */
#include "game/kit/objective.h"

void BaseObjective::Describe(Schema<BaseObjective>& schema) {
  // The declared type picks the setter out of the two overloads.
  void (BaseObjective::*setter)(bool) = &BaseObjective::IsComplete;
  schema.Optional(MEMBER(OnComplete)).Methods(engine::Member{"IsComplete", setter});
}

void BaseObjective::Complete() {
  // Set before the event, so that a listener such as ObjectivesGroup::Check already reads it as
  // complete.
  isComplete = true;
  OnComplete.Invoke();
}

void Reaction::Describe(Schema<Reaction>& schema) {
  void (Reaction::*setter)(bool) = &Reaction::ActiveState;
  schema.Optional(MEMBER(_isActive)).Methods(engine::Member{"ActiveState", setter}, MEMBER(Activate));
}

void Reaction::ActiveState(bool value) {
  _isActive = value;
  OnSwitched(value);
}

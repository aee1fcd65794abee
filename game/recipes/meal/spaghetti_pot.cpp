/*
 * Adds meat balls to the shared pot, between the chicken and the vegetables: the chicken's drop
 * enables them, and theirs lays the second table.
 */
#include "game/recipes/meal/spaghetti_pot.h"

using namespace cook;

void Spaghetticook::Describe(Schema<Spaghetticook>& schema) {
  PotStep::Describe(schema);
  schema.Required(MEMBER(tBalls), MEMBER(Balls)).Methods(MEMBER(dropChick), MEMBER(dragBalls), MEMBER(dropBalls));
}

void Spaghetticook::dropChick() {
  PutIn(tChick, Chick);
  Enable(tBalls, true);
}

void Spaghetticook::dropBalls() {
  Add(tBalls, Balls, kBalls);
  setTable2();
}

void Spaghetticook::setTable4() {
  Visible(tSauce, true);
  reScale(tSauce);
}

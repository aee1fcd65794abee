/*
 * Only a piece whose name yields an id is hidden from the hint and held.
 */
#include "game/recipes/chicken/chicken_step.h"

void ChickenStep::BeginCarry(const ObjectRef& obj) {
  heldId = IdAfterDash(obj);
  if (!heldId) return;
  ExtensionMethods::HideHand(hand);
  held.Take(obj);
}

void ChickenStep::Carry() {
  if (heldId) held.Follow();
}

// What the fried chicken's steps share: they carry pieces that are named by their id, as in "Leg-1".
#pragma once

#include "game/recipes/recipe_step.h"

class ChickenStep : public RecipeStep {
 protected:
  /// Hides the hint. A piece whose name holds no id stays where it is.
  void BeginCarry(const ObjectRef& obj);
  void Carry();
  /// Puts the held piece back. `dropped` is called with its id first, while it is still where it was let go.
  template <class Dropped>
  void EndCarry(Dropped dropped) {
    if (!heldId) return;
    dropped(*heldId);
    held.PutBack();
  }

  ObjectRef hand;
  std::optional<int> heldId;
};

// Sets the table for the steak's stove scene: the stove, the pan and the ingredients pop in. The rest is the scene's.
#pragma once

#include "game/recipes/recipe_step.h"

class Steak : public RecipeStep {
 public:
  static void Describe(Schema<Steak>& schema);

  /// Only remembers an object that is named as in "Item-1"; nothing moves.
  void BeginDrag(const ObjectRef& obj);
  void OnDrag() {}
  void EndDrag() {}

 private:
  void OnFirstFrame() override;

  ObjectRef Stove, FryPan;
  List<ObjectRef> tableItems;

  int curDragId = 0;
};

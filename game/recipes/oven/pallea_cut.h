// Food goes onto the board, and three drops of the knife cut it up.
//
// `Woodenobj` is the food as it lies on the board: an image, hidden at first, and the target of both drags.
#pragma once

#include "game/recipes/recipe_step.h"

class PalleaCut : public RecipeStep {
 public:
  static void Describe(Schema<PalleaCut>& schema);

  /// The knife begins and moves the same way, as knifebegindrag and knifeondrag.
  void beginDrag(const ObjectRef& obj);
  void ondrag() { held.Follow(); }
  void endDrag();
  void knifeEndDrag();

 private:
  void OnFirstFrame() override;
  /// The end of a cut.
  void MoveKnife();

  List<Sound> oilSound;  ///< 1 is the food landing, 2 a cut.
  ObjectRef Hand, wood, Woodenobj, knife, DoneBtn;
  List<ObjectRef> plateitems;  ///< The first is the food.
  List<ObjectRef> knifeAnim;   ///< Shown for half a second at each cut.
  List<SpriteRef> WoodenSprs;  ///< The food after each cut.

  int count = 0;
};

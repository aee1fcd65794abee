// Prepares the fish on the board: it is cut in six pictures, then two more items go onto it.
//
// The scene names the table items "0" (the knife), "1" and "2", and starts them with `input: false`.
#pragma once

#include "game/recipes/recipe_step.h"

class FishManager : public RecipeStep {
 public:
  static void Describe(Schema<FishManager>& schema);

  void BeginDragItems(ObjectRef obj);
  void onDrag();
  void EndDrag();

 private:
  void OnFirstFrame() override;
  void HandShow();
  void SpriteChange();
  void OfferNextItem();

  List<Sound> GameSounds;  ///< The cutting loop, then an item's drop.
  ObjectRef Hand, Fish, KnifeAnim, DoneBtn;
  List<SpriteRef> FishSprs;  ///< 0 to 5 while it is cut, 7 after item 1, 8 after item 2. 6 is never shown.
  List<ObjectRef> tableitems;

  int curId = 0;
  int Cnt = 0;      ///< Cutting pictures shown.
  int OrderId = 0;  ///< The item on offer.
};

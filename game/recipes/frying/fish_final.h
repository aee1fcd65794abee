// Plates the fish: two portions go onto the plate, then the plate glides to its place.
#pragma once

#include "game/recipes/recipe_step.h"

class FishFinal : public RecipeStep {
 public:
  static void Describe(Schema<FishFinal>& schema);

  void BeginDrag(ObjectRef obj);
  void onDrag();
  void EndDrag();

 private:
  void OnFirstFrame() override { ShowHint(); }
  void ShowHint();
  void GameEnd();

  List<Sound> GameSounds;  ///< The drop, then the end.
  ObjectRef Hand, DoneBtn;
  ObjectRef Poss;            ///< Where the plate ends.
  ObjectRef FinalPart;       ///< The effect that is shown there.
  List<ObjectRef> HandObjs;  ///< The source, then the plate.
  List<ObjectRef> plateobj;  ///< The portions on the plate, hidden at first.

  int CurId = 0;  ///< Portions placed.
};

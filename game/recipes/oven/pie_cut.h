// Three drops onto a pie, of which a scene binds those that it wants, each after BeginDragRunObj and DragRunObj:
//   EndDragKnife   a cut of two seconds at `animKnifePos`, after which a piece slides to its end place
//   EndDragBowl    `animKnife`, here an image, fades in for three seconds; then `piecesP1` is offered
//   EndDragPiece   the next of `pieces` appears
// For cutting, `animKnife` needs an animator with the state "PieKnifeAnim". Its holder `animKnifeP` is a sibling of the
// pieces: it is moved to lie just above the one being cut.
#pragma once

#include "engine/animation/particles.h"
#include "game/recipes/run_object.h"

class PieCut : public RecipeStep {
 public:
  static void Describe(Schema<PieCut>& schema);

  void BeginDragRunObj(const ObjectRef& obj);
  void DragRunObj() { drag.Follow(); }
  void EndDragKnife();
  void EndDragBowl();
  void EndDragPiece();

  void PlayReveal(const ObjectRef& obj);
  void LevelFinished1();

 private:
  void OnFirstFrame() override;
  void KnifeEndCheck();
  void EnableKnife();
  void EnablePieces();
  void ShowDone();

  Sound dropSnd, revealSnd, finishSnd;
  ObjectRef hand, doneBtn, runObj, knife, animKnifeP, animKnife;
  ObjectRef piecesP;   ///< The pie: the target of every drop.
  ObjectRef piecesP1;  ///< Where the pieces to drop come from.
  Ref<engine::Particles> rewP;
  List<ObjectRef> pieces, animKnifePos, pieceEndPoses;

  RunObjectDrag drag;
  int count = 0;  ///< Of cuts and of pieces dropped.
  List<bool> isPlaced;
};

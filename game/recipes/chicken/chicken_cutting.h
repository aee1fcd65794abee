// Cutting up the chicken: it slides in on a plate, goes onto the board, and falls in two under the knife.
//
// The scene names the chicken "...-0" and the knife "...-1", and binds both to the Knife... handlers.
#pragma once

#include "engine/animation/animator.h"
#include "game/recipes/chicken/chicken_step.h"

class chickenManager_brek : public ChickenStep {
 public:
  static void Describe(Schema<chickenManager_brek>& schema);

  void KnifeBeginDrag(const ObjectRef& obj);
  void KnifeEndDrag();
  void nextScene();

 private:
  void OnFirstFrame() override;
  void enableItems();
  void LevelFinished();

  Sound btnSnd, Dropsnd;
  ObjectRef chicken, knife, chickenPlate, PlateEndPos, chickenOnTable, knifeAnim;
  ObjectRef WoodenTable;  ///< Where the hint ends.
  ObjectRef tablehit;     ///< Where drops count.
  ObjectRef tempArrow;    ///< The cue for the knife.
  List<ObjectRef> chickenslices;
  Ref<engine::Animator> knifecut;  ///< Has a state "knifecut" of 0.75 seconds.
  int HitValue = 0;
};

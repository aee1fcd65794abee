// Coating the chicken: two pieces are dipped in masala and laid on a plate, and then each gets a piece of pork.
//
// The scene names the pieces of each kind "...-0" and "...-1". It gives the cues for the second of each.
#pragma once

#include "game/recipes/chicken/chicken_step.h"

class chickenMix_brek : public ChickenStep {
 public:
  static void Describe(Schema<chickenMix_brek>& schema);

  void PlainChicknOnDrag();
  void PlainChicknEndDrag();
  void PorkEndDrag();
  void porkArrw1() { dummyArrow3->SetActive(true); }
  void porkArrw2() { dummyArrow4->SetActive(true); }
  void nextScene();

 private:
  void OnFirstFrame() override;
  void OpenNextPiece();
  void EnablePorkToppings();
  const ObjectRef& ArrowOf(int id) const { return id == 0 ? dummyArrow : dummyArrow2; }

  Sound btnSnd, Dropsnd;
  ObjectRef Cplate, Mplate, Pplate;  ///< For the plain chicken, the dipped chicken and the pork.
  ObjectRef creamBowl;
  ObjectRef chickenMixHit;  ///< Where the chicken is dipped, and later where the pork is dropped.
  ObjectRef CenterPos;      ///< Where `Mplate` goes once the bowl has left.
  ObjectRef finalPlate, dummyplate;
  ObjectRef dummyArrow, dummyArrow2;   ///< Shown once that piece is dipped.
  ObjectRef dummyArrow3, dummyArrow4;  ///< For the pork; the scene asks for them, and hides them.
  List<ObjectRef> chickenplate, masalaApliedChickenP, porkPlate, finalPorkChicken;
  List<SpriteRef> MasalaChicken;
  int HitValue = 0;

  int count = 0;  ///< Pieces done, of both kinds.
  bool Isdipped = false;
};

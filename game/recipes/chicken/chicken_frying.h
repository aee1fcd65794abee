// Frying the chicken: the stove is lit, three things go into the pan in turn, and a bar fills while they fry.
//
// The scene names the things "...-0" to "...-2", starts `Bar` at an x scale of 0, and plays the frying sound itself.
#pragma once

#include "game/recipes/chicken/chicken_step.h"

class Chicfry : public ChickenStep {
 public:
  static void Describe(Schema<Chicfry>& schema);

  void onstove();
  void EndDrag();

 private:
  void OnFirstFrame() override;
  void OpenItem();
  void NextShow();
  void Fry();
  void LevelEnd();

  List<Sound> Sounds;  ///< One for each thing, then the frying.
  ObjectRef Pan, Arrow, Loader, Bar, doneBtn;
  ObjectRef OnPart;     ///< Shown while it fries.
  ObjectRef FinalDish;  ///< An image that takes the place of the last of `panobj`.
  List<ObjectRef> tableitems, mixAnim, panobj;

  int itemcount = 0;
  bool isOn = false;
};

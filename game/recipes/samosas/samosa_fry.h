// Frying samosas: light the stove, pour the oil, put four in one by one, and put the stove out when they are golden.
//
// The scene binds the drags of the oil jar ("Name-0") and of the bowl ("Name-1"). The samosas in the bowl take no input
// themselves, since the one that is lifted is hidden.
#pragma once

#include "game/recipes/recipe_step.h"

class SamosaFry : public RecipeStep {
 public:
  static void Describe(Schema<SamosaFry>& schema);

  void onOffControl();
  void beginDragSamosa(const ObjectRef& obj);
  void onDragSamosa();
  void EndDragSamosa();
  void LevelEnd() { ShowEndButtons(); }

 private:
  void OnFirstFrame() override;
  void OfferSwitch();
  void DropOil();
  void stopOilAnim();
  void DropSamosa();
  void StartFrying();
  void stopCook();

  Sound boilSnd, dropSnd;
  ObjectRef stove, HandArrow;
  ObjectRef onBtn, arrow;    ///< The switch and its cue.
  List<SpriteRef> onBtnSpr;  ///< Off, then on.
  ObjectRef oilJar, oilAnim, oil;
  ObjectRef samosaBowl, RunObj;
  List<ObjectRef> samosaOnBowl, samosaOnPan;
  List<ObjectRef> samosaOnPanFry;  ///< The fried looks. Not children of `samosaOnPan`, which are hidden in the end.
  ObjectRef fryP, loader, bar;
  ObjectRef tableItem, Tray;  ///< The second takes the place of the first when the level ends.

  bool isOn = false;
  int samosaCount = 0;
  std::optional<int> curID;  ///< Nothing while no drag counts.
};

// A stove's switch, and items that fry a little more with each tap, under one progress bar.
//
// The scene joins the two halves: it calls EnableMeatClick, binds item n to MeatClick(n), and goes on from NextStep.
#pragma once

#include "game/recipes/recipe_step.h"

class FryManager : public RecipeStep {
 public:
  static void Describe(Schema<FryManager>& schema);

  void StoveControl();
  void EnableMeatClick();
  void MeatClick(int n);
  void EnableRool();
  void EnableDragTool1();
  void ShowDoneBtn();
  void LevelFinished1();
  void DishCooked();

 private:
  void OnFirstFrame() override;
  void EnableStove();

  Sound clickSnd, finishSnd, stoveSnd;
  ObjectRef btn, arrow;     ///< The switch and its cue.
  List<SpriteRef> btnsprs;  ///< Off, then on; or none.
  ObjectRef fryP;           ///< Shown while the stove is on.
  ObjectRef dragTool1;      ///< Shown when it is put out.
  ObjectRef loadbar, bar, doneBtn;
  List<ObjectRef> fryObjs;       ///< Each item's fried look, which starts with `alpha: 0`.
  List<ObjectRef> fryDummyObjs;  ///< Each item's raw cover, with an animator. It shrinks as the item fries.
  List<ObjectRef> arrows, rollObjs;
  SceneEvent NextStep;

  bool isStoveOn = false;
  float scaleVal = 0;  ///< The mean of the items' levels.
  List<float> alphas;  ///< Each item's level, 0 to 1.
};

// Nachos: a topping goes onto the plate, the plate into the oven, and the baked dish back onto the table.
//
// The scene binds the topping and `Plate` to EndDrag and the baked dish to FinalEndDrag, the done button to PlateMove,
// `lid` to lidOpen and `ovenbtn` to ovenbtnEnable. It starts the last three deaf, and gives the cue for the last drag.
#pragma once

#include "game/recipes/recipe_step.h"

class NachosPrepare : public RecipeStep {
 public:
  static void Describe(Schema<NachosPrepare>& schema);

  void BeginDrag(const ObjectRef& obj);
  void onDrag() { held.Follow(); }
  void EndDrag();
  void FinalEndDrag();

  void PlateMove();
  /// Pressed three times: open, close, open.
  void lidOpen(const ObjectRef& obj);
  /// Pressed twice: on, off.
  void ovenbtnEnable();

 private:
  void OnFirstFrame() override;
  void DisableAnim();
  void OnNextDrag();
  void ArrowShow();
  void ArrowShow1() { PointAt(lid); }
  void DoInvoke() { onComplete.Invoke(); }
  void PointAt(const ObjectRef& button) const;

  Sound floursnd, OvenStart, OvenEnd;
  ObjectRef Hand, Arrow, DoneBtn;
  ObjectRef parentobj;  ///< Takes whatever is dragged, and keeps it.
  List<ObjectRef> popPlate;
  ObjectRef bowl, AnimObj, FinalObj;  ///< The topping: on the table, being poured, and on the plate.
  ObjectRef Plate, platepos;          ///< The plate, and its place beside the oven.
  ObjectRef Oven, lid, ovenbtn, loader, Bar;
  List<SpriteRef> LidSprs;    ///< One for each press.
  List<ObjectRef> ovenplate;  ///< The dish in the oven: raw, then baked.
  ObjectRef FinalDish, Centerpos;
  SceneEvent onComplete;

  bool isovenCook = false;  ///< The topping is on.
  bool IsOn = false;
  int count = 0;  ///< Presses of the lid.
};

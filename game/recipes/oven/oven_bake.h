// A whole bake by hand: open the oven, put the dish in, close it, switch it on and off, open it and take the dish out.
//
// The dish that goes in is `PlateOutside` or lies on it, and its name ends in "-0"; `PlateInside`, hidden and deaf at
// first, ends in "-1". Both are bound to beginDragCookie, onDraCookie and EndDragCookie. `machineBtn` starts deaf.
// `bar` is an image with a fill.
#pragma once

#include "game/recipes/recipe_step.h"

class OvenBake : public RecipeStep {
 public:
  static void Describe(Schema<OvenBake>& schema);

  /// The lid's button.
  void OpenCloseControl();
  /// The machine's button.
  void onOffControl();

  void beginDragCookie(const ObjectRef& obj);
  void onDraCookie();
  void EndDragCookie();

 private:
  void OnFirstFrame() override;
  void Bake();
  void FillUpdate(float value);
  void CookingEnded();
  void MovePlate();
  void LevelEnd() { ShowEndButtons(); }

  ObjectRef Machine, Lid, machineBtn, greenLight;
  ObjectRef arrow1, arrow2;  ///< At the lid: to open it, and to close it.
  ObjectRef arrow3;          ///< At the machine's button.
  ObjectRef hand, loader, bar;
  ObjectRef PlateOutside, PlateInside, plateFinalPos;
  ObjectRef parentOuter;  ///< What is dragged moves into it.
  ObjectRef fresh, cooked;
  List<SpriteRef> lidSpr;  ///< Closed, then open.

  bool isLidOpen = false, isMachineOn = false;
  int lidStep = 0;  ///< 1 after baking.
  std::optional<int> curID;
};

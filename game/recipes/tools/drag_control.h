// Things go onto a pan or a plate in two chains of two drops, and a stove button cooks them for five seconds.
//
// A scene gives the parts that it uses, each of them whole:
//   chain 1   dragObj (what the things lie on), targetObj and two enobjects; it ends by offering the stove
//   chain 2   dragObj1, targetObj1 and two enobjects2; it ends in Steps[1]
//   stove     btn, arrow, loader, bar and fryP; putting it out for the nth time raises Steps[n - 1]
// It offers a chain with EnableDragObj or EnableDragObj1, and binds each thing to BeginDragRunObj, DragRunObj and an
// end.
#pragma once

#include "game/recipes/run_object.h"

class DragControl : public RecipeStep {
 public:
  static void Describe(Schema<DragControl>& schema);

  void EnableDragObj() { Offer(dragObj, targetObj); }
  void EnableDragObj1() { Offer(dragObj1, targetObj1); }

  void BeginDragRunObj(const ObjectRef& obj);
  void DragRunObj() { drag.Follow(); }
  void EndDragPlate();
  void EndDragPlate1();
  /// A lid is put on: `targetObj` is shown and the stove is offered.
  void EndDragCap();

  /// Points at the stove button and lets it be pressed.
  void EnableStove();
  void StoveControl();

  void ShowFinalGroup() { PresentFinalGroup(groups, "LevelFinished1"); }
  void ShowDoneBtn();
  void DishDressup();
  void LevelFinished1();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  std::string Fault() const;

  void Offer(const ObjectRef& source, const ObjectRef& target);
  /// True when this drop completes the chain.
  bool DropInChain(const ObjectRef& source, const ObjectRef& target, const List<ObjectRef>& results, int& drops);
  void Light();
  void PutOut();
  void ResetBar();
  void CookMixerItems();
  void InvokeStep(int index) const;

  Sound clickSnd, dropSnd, finishSnd, stoveSnd;
  ObjectRef arrow, hand, loader, bar, doneBtn, runObj;
  ObjectRef dragObj, targetObj, dragObj1, targetObj1;
  List<ObjectRef> enobjects, enobjects2;  ///< What each drop of a chain shows.
  ObjectRef btn, fryP;
  List<SpriteRef> btnsprs;  ///< Off, then lit.
  ObjectRef mixerP;         ///< Jiggles while the stove is lit.
  /// Cooked looks at 0, 3 and 4, raw ones at 1, 2 and 5 to 11; entries may be none.
  List<ObjectRef> mixerItems;
  List<ObjectRef> groups;  ///< The second is the finished dish.
  /// "fry" cooks the first three mixer items, and the rest at the next lighting. "hellofry" ends in silence.
  std::string LevelName;
  List<SceneEvent> Steps;

  RunObjectDrag drag;
  int count = 0;  ///< How often the stove was put out.
  int count1 = 0, count2 = 0, btncount = 0;
  bool isStoveOn = false;
  float posY = 0;
};

// The two steps of mashed potatoes: slicing one, and putting several through the machine.
#pragma once

#include "game/recipes/run_object.h"

/// The potato, whose name ends in "-0", goes from `Plate1` to the hidden `PotataeonPlate1`; then the slicer pops in.
/// What the slicer does is up to the scene.
class PotatocutSF : public RecipeStep {
 public:
  static void Describe(Schema<PotatocutSF>& schema);

  void BeginDrag(const ObjectRef& obj);
  void OnDrag();
  void EndDrag();

  /// Tool 0 hides the slicer.
  void ClickOnTools(int n);
  void BeginDragTools(int) { Pos = RunSlicer->Position(); }
  void OnDragTools(int) {}
  void EndDragTools(int) {}

 private:
  void OnFirstFrame() override;

  ObjectRef Plate1, PotataeonPlate1, Hand, slicer, RunSlicer;

  std::optional<int> curDragId;
  Vec3 Pos{0};  ///< Where the next release puts the dragged object.
};

/// Potatoes go into the machine, the crank onto it, and then it runs.
///
/// Potatoes and crank are bound to BeginDragRunObj, DragRunObj and their own end. So is `machine`, deaf at first, with
/// EndDragMachine; or it takes BeginDragObj, DragObj and EndDragObjMachine, which fills `past` and shows `doneBtn`.
class PotatoMachine : public RecipeStep {
 public:
  static void Describe(Schema<PotatoMachine>& schema);

  void BeginDragRunObj(const ObjectRef& obj);
  void DragRunObj() { drag.Follow(); }
  void EndDragPotato();
  void EndDragHand();
  void EndDragMachine();

  void BeginDragObj(const ObjectRef& obj);
  void DragObj() { held.Follow(); }
  void EndDragObjMachine();

 private:
  void OnFirstFrame() override;
  /// Ends a run object's drag on `place`, with the sound when it counts.
  bool DropOn(const ObjectRef& place);
  void FillUpdate(float value);
  void ShowDoneBtn();

  Sound dropSnd, finishSnd;
  ObjectRef hand, doneBtn, runObj, machinePotatoP, machineHand, machineHandEnd, machine, animMachine, past;
  List<ObjectRef> potatos, machinepotatos;

  RunObjectDrag drag;
  int count = 0;
};

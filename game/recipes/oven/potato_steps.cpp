/*
 * Runs two separate drag steps. PotatocutSF filters drags by the number in the object's name and
 * moves the object itself. PotatoMachine has two kinds of drag with separate state: `drag`, where
 * a run object travels for what was touched, and `held`, where the thing itself does. Each end
 * must follow the begin of its own kind, or it judges an object from an earlier drag.
 */
#include "game/recipes/oven/potato_steps.h"

using namespace ExtensionMethods;

namespace {

constexpr float kMachineRadius = 4;

}  // namespace

// --- PotatocutSF ---

void PotatocutSF::Describe(Schema<PotatocutSF>& schema) {
  schema.Required(MEMBER(Plate1), MEMBER(PotataeonPlate1), MEMBER(Hand), MEMBER(slicer), MEMBER(RunSlicer))
      .Methods(MEMBER(BeginDrag), MEMBER(OnDrag), MEMBER(EndDrag), MEMBER(ClickOnTools), MEMBER(BeginDragTools),
               MEMBER(OnDragTools), MEMBER(EndDragTools));
}

void PotatocutSF::OnFirstFrame() {
  popUp(Plate1, 0, 1, 0.75F);
  arrowhandAnim(Hand, Plate1, PotataeonPlate1, 1.5F);
}

void PotatocutSF::BeginDrag(const ObjectRef& obj) {
  curDragId = IdAfterDash(obj);
  // A name without a number after its dash leaves the id empty, and OnDrag and EndDrag then ignore
  // the whole gesture.
  if (!curDragId) return;
  held.Take(obj);
  Pos = obj->Position();
  HideHand(Hand);
}

void PotatocutSF::OnDrag() {
  if (curDragId) held.Follow();
}

void PotatocutSF::EndDrag() {
  if (!curDragId) return;
  // Objects with other numbers follow the finger too, but can't land.
  if (curDragId == 0 && held.IsWithin(2, PotataeonPlate1)) {
    PotataeonPlate1->SetActive(true);
    held->SetActive(false);
    popUp(Plate1, 1, 0, 1);
    popUp(slicer, 0, 1, 0.75F);
  }
  // Runs after a landing as well; the object is hidden by then.
  held->SetPosition(Pos);
}

void PotatocutSF::ClickOnTools(int n) {
  if (n == 0) slicer->SetActive(false);
}

// --- PotatoMachine ---

void PotatoMachine::Describe(Schema<PotatoMachine>& schema) {
  schema
      .Required(MEMBER(dropSnd), MEMBER(finishSnd), MEMBER(hand), MEMBER(doneBtn), MEMBER(runObj),
                MEMBER(machinePotatoP), MEMBER(machineHand), MEMBER(machineHandEnd), MEMBER(machine),
                MEMBER(animMachine), MEMBER(past))
      .AtLeast(1, MEMBER(potatos))
      .ParallelTo(MEMBER(potatos), MEMBER(machinepotatos))
      .Methods(MEMBER(BeginDragRunObj), MEMBER(DragRunObj), MEMBER(EndDragPotato), MEMBER(EndDragHand),
               MEMBER(EndDragMachine), MEMBER(BeginDragObj), MEMBER(DragObj), MEMBER(EndDragObjMachine),
               MEMBER(FillUpdate), MEMBER(ShowDoneBtn));
}

void PotatoMachine::OnFirstFrame() {
  FindHouseAd();
  arrowhandAnim(hand, potatos[0], machinePotatoP, 1);
}

void PotatoMachine::BeginDragRunObj(const ObjectRef& obj) {
  HideHand(hand);
  drag.Begin(runObj, obj);
}

bool PotatoMachine::DropOn(const ObjectRef& place) {
  if (!drag.Drop(kMachineRadius, place)) return false;
  dropSnd->Play();
  return true;
}

void PotatoMachine::EndDragPotato() {
  if (!DropOn(machinePotatoP)) return;
  machinepotatos[count]->SetActive(true);
  // With three potatoes, the first two drops return here, and the third resets the count and
  // offers the crank. `machinepotatos` runs parallel to `potatos`, so the index stays in range.
  if (++count < potatos.Count()) return;
  count = 0;
  popUp(machineHand, 0, 1, 1);
  arrowhandAnim(hand, machineHand, machineHandEnd, 1);
}

void PotatoMachine::EndDragHand() {
  if (!DropOn(machineHandEnd)) return;
  machineHandEnd->SetActive(true);
  EnableDrag(machine, true);
  arrowhandAnim(hand, machine, animMachine, 1);
}

void PotatoMachine::EndDragMachine() {
  // This end shows the machine and no more; filling `past` and the done button belong to
  // EndDragObjMachine.
  if (DropOn(animMachine)) animMachine->SetActive(true);
}

void PotatoMachine::BeginDragObj(const ObjectRef& obj) {
  HideHand(hand);
  held.Take(obj);
}

void PotatoMachine::EndDragObjMachine() {
  if (!held.IsWithin(kMachineRadius, animMachine)) return held.PutBack();
  dropSnd->Play();
  held->SetActive(false);
  animMachine->SetActive(true);
  // Runs from 0 to 1 in four seconds. Both callbacks are given by name, so Describe lists them.
  ValueUpdate(past, 0, 1, 4, Owner(), "FillUpdate", "ShowDoneBtn");
}

void PotatoMachine::FillUpdate(float value) { setAlpha(past, value); }

void PotatoMachine::ShowDoneBtn() {
  finishSnd->Play();
  animMachine->SetActive(false);
  doneBtn->SetActive(true);
}

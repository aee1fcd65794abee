/*
 * Carries two props, each to the target its step names, and leaves what follows to that step.
 * BunStep lifts the prop onto the ParentObj layer, tests the drop against TargetOf, restores the
 * prop, and on a hit disables it and calls OnPlaced. In both steps id 0 leads to the second prop
 * being enabled, and id 1 shows the next button.
 */
#include "game/recipes/beef/bun_steps.h"

using namespace ExtensionMethods;

namespace {

constexpr float kDropRadius = 2;

}  // namespace

// --- BunStep ---

void BunStep::Describe(Schema<BunStep>& schema) {
  schema
      .Required(MEMBER(Plate1), MEMBER(Plate2), MEMBER(BunTop), MEMBER(HalfBun), MEMBER(NextBtn), MEMBER(HandAnim),
                MEMBER(ParentObj))
      .AtLeast(2, MEMBER(GameSnd))
      .Methods(MEMBER(OnBeginDrag), MEMBER(OnDrag), MEMBER(OnEndDrag));
}

void BunStep::OnBeginDrag(ObjectRef obj) {
  held = {};
  const std::optional<int> id = IdOf(obj);
  if (!id) return;
  CurrId = *id;
  held.Take(obj);
  // Parent and index are read before SetParent changes them; OnEndDrag needs both.
  TempParent = obj->Parent();
  TempIndex = obj->SiblingIndex();
  obj->SetParent(ParentObj);
}

void BunStep::OnDrag() {
  if (!held) return;
  HideHand(HandAnim);
  held.Follow();
}

void BunStep::OnEndDrag() {
  if (!held) return;
  // The id is tested first, so TargetOf is only asked about 0 or 1.
  const bool placed = (CurrId == 0 || CurrId == 1) && held.IsWithinOnPlane(kDropRadius, TargetOf(CurrId));
  held->SetParent(TempParent);
  // Set after the parent, because the index counts among the children of the original one.
  held->SetSiblingIndex(TempIndex);
  held.PutBack();
  if (!placed) return;

  GameSnd[1]->Play();
  EnableDrag(held.Item(), false);
  held->SetActive(false);
  OnPlaced(CurrId);
}

// --- BunCut ---

void BunCut::Describe(Schema<BunCut>& schema) {
  BunStep::Describe(schema);
  schema.Required(MEMBER(Knife1), MEMBER(Knife)).Methods(MEMBER(FinishAnim));
}

void BunCut::OnFirstFrame() { arrowhandAnim(HandAnim, Knife1, Plate1, 1); }

void BunCut::OnPlaced(int id) {
  if (id == 1) return Active({HalfBun, NextBtn}, true);
  Knife->SetActive(true);
  CallLater("FinishAnim", 2);
}

void BunCut::FinishAnim() {
  Knife->SetActive(false);
  // The drop hid Knife1, so it is shown again, but its dragging stays off and it cannot be used
  // twice.
  Knife1->SetActive(true);
  EnableDrag(BunTop, true);
  arrowhandAnim(HandAnim, BunTop, Plate2, 1);
}

// --- SloppyJoeFinal ---

void SloppyJoeFinal::Describe(Schema<SloppyJoeFinal>& schema) {
  BunStep::Describe(schema);
  schema.Required(MEMBER(Bowl1), MEMBER(Inc1));
}

void SloppyJoeFinal::OnFirstFrame() { arrowhandAnim(HandAnim, Bowl1, Plate1, 1); }

void SloppyJoeFinal::OnPlaced(int id) {
  if (id == 1) return Active({BunTop, NextBtn}, true);
  Inc1->SetActive(true);
  EnableDrag(HalfBun, true);
  // The hint ends at BunTop, while the drop itself is measured against Plate1.
  arrowhandAnim(HandAnim, Plate2, BunTop, 1);
}

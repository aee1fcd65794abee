/*
 * One set of drag handlers serves five things, told apart by the id in their names. EndPotatoDrag
 * tests the drop and passes a hit to Use, which hides the thing and, for a tool, schedules
 * PlaySkinPealAnim or PlaySliceAnim. These bring the tool back for another stroke until its count
 * is full, then retire it and open the next stage.
 */
#include "game/recipes/frying/fries.h"

using namespace ExtensionMethods;

namespace {

constexpr int kPeels = 3;
constexpr int kCuts = 4;

/// Deaf at once: one more stroke while it shrinks would have no picture to show.
void Retire(const ObjectRef& tool) {
  EnableDrag(tool, false);
  popUp(tool, 1, 0, 1);
}

}  // namespace

void Fries::Describe(Schema<Fries>& schema) {
  schema
      .Required(MEMBER(Potatoplate), MEMBER(plate2), MEMBER(CuttingTable), MEMBER(potatoOnTable), MEMBER(Slicer),
                MEMBER(Knife), MEMBER(knife2), MEMBER(dummySlice), MEMBER(dummyFries), MEMBER(hand), MEMBER(Arrw),
                MEMBER(CutBtn), MEMBER(Nextbtn), MEMBER(btnSnd), MEMBER(Dropsnd), MEMBER(HitValue))
      .AtLeast(2, MEMBER(SkinPealAnim))
      .AtLeast(kPeels, MEMBER(potatoSkinSpr))
      .AtLeast(kCuts + 1, MEMBER(potatoSliceSpr))
      .AtLeast(kCuts, MEMBER(FingerSliceSpr))
      .Methods(MEMBER(BeginPotatoDrag), MEMBER(OnPotatoDrag), MEMBER(EndPotatoDrag), MEMBER(FingerCut),
               MEMBER(PlaySkinPealAnim), MEMBER(PlaySliceAnim));
}

void Fries::OnFirstFrame() {
  EnableDrag(Slicer, false);
  EnableDrag(Knife, false);
  Nextbtn->SetActive(false);
  arrowhandAnim(hand, Potatoplate, CuttingTable, 1);
  for (const ObjectRef& object : {Potatoplate, CuttingTable, Knife, Slicer}) popUp(object, 0, 1, 1);
}

void Fries::BeginPotatoDrag(ObjectRef obj) {
  held = {};
  const std::optional<int> id = IdAfterDash(obj);
  if (!id) return;
  HideHand(hand);
  CurDragId = *id;
  held.Take(obj);
}

void Fries::OnPotatoDrag() {
  if (held) held.Follow();
}

void Fries::EndPotatoDrag() {
  if (!held) return;
  // Food belongs on the table, tools on the potato. An id outside the enum, such as 1, can't hit.
  const bool isFood = CurDragId == kPotato || CurDragId == kSlices;
  const bool isTool = CurDragId == kPeeler || CurDragId == kKnife || CurDragId == kFingerKnife;
  const bool hit = (isFood || isTool) && held.IsWithin(HitValue, isFood ? CuttingTable : potatoOnTable);
  // Comes before Use, so that a tool is at its own place when a later call shows it again. Use
  // still reaches it through `held`.
  held.PutBack();
  if (hit) Use();
}

void Fries::Use() {
  Dropsnd->Play();
  held->SetActive(false);
  switch (CurDragId) {
    case kPotato:
      Retire(Potatoplate);
      potatoOnTable->SetActive(true);
      Offer(Slicer);
      break;
    case kPeeler:
      dummySlice->SetActive(true);
      SkinPealAnim[0]->Play("potatoCutting");
      // The index is read before the count grows: three strokes show pictures 0, 1 and 2 and leave
      // `SkinCount` at 3.
      SetSprite(potatoOnTable, potatoSkinSpr[SkinCount++], 100, true);
      CallLater("PlaySkinPealAnim", 1);
      break;
    case kSlices:
      Retire(plate2);
      SetSprite(potatoOnTable, potatoSliceSpr[kCuts], 100, true);
      Offer(knife2);
      break;
    default:
      dummyFries->SetActive(true);
      SkinPealAnim[1]->Play("firesCutting");
      CallLater("PlaySliceAnim", 0.8F);
      // Counted before the delayed PlaySliceAnim, which therefore subtracts one: the first cut
      // raises the count to 1 and shows picture 0.
      ++(CurDragId == kKnife ? slicesCount : finalCount);
  }
}

void Fries::Offer(const ObjectRef& tool) {
  EnableDrag(tool, true);
  arrowhandAnim(hand, tool, potatoOnTable, 1);
}

void Fries::PlaySkinPealAnim() {
  dummySlice->SetActive(false);
  Slicer->SetActive(true);
  if (SkinCount < kPeels) return;
  Retire(Slicer);
  Offer(Knife);
}

void Fries::PlaySliceAnim() {
  dummyFries->SetActive(false);
  if (CurDragId == kFingerKnife) {
    knife2->SetActive(true);
    SetSprite(potatoOnTable, FingerSliceSpr[finalCount - 1], 100, true);
    if (finalCount < kCuts) return;
    Retire(knife2);
    Nextbtn->SetActive(true);
  } else {
    Knife->SetActive(true);
    SetSprite(potatoOnTable, potatoSliceSpr[slicesCount - 1], 100, true);
    if (slicesCount < kCuts) return;
    Retire(Knife);
    // The chain pauses here until the button calls FingerCut.
    Active({Arrw, CutBtn}, true);
  }
}

void Fries::FingerCut() {
  btnSnd->Play();
  Active({potatoOnTable, Arrw, CutBtn}, false);
  // The finger knife appears along with the slices, but is offered only once they land on the
  // table.
  popUp(knife2, 0, 1, 1);
  popUp(plate2, 0, 1, 1);
  arrowhandAnim(hand, plate2, CuttingTable, 1);
}

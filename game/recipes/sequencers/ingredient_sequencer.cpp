/*
 * Runs the steps that mixing scenes share: items pop up in sets, are offered one at a time and go
 * into the bowl in order. ShowNextItem enables the item at curCount and records it in askID;
 * dropping that item near the bowl advances curCount, and DoRequiredAnim schedules resetTool and,
 * if OffersNextAfter allows, the next offer. Once curCount reaches endIndx, checkLevelEnd hands
 * over to OnSetDone or OnAllAdded, which derived classes supply.
 */
#include "game/recipes/sequencers/ingredient_sequencer.h"

#include <algorithm>
#include <numeric>

using namespace ExtensionMethods;

namespace {

// An empty list gives an empty reference for every id. A list with entries is indexed directly,
// which is why Fault demands one for each table item.
ObjectRef EntryOf(const List<ObjectRef>& optional, int id) { return optional.empty() ? ObjectRef{} : optional[id]; }

}  // namespace

void IngredientSequencer::Describe(Schema<IngredientSequencer>& schema) {
  schema.AtLeast(1, MEMBER(TableItems))
      .ParallelTo(MEMBER(TableItems), MEMBER(BowlItems), MEMBER(AnimTime))
      .Required(MEMBER(Bowl), MEMBER(HandArrow))
      .Optional(MEMBER(BowlItemsAnim), MEMBER(DragItems), MEMBER(ItemSeperator), MEMBER(skipObjects),
                MEMBER(MixingToolID), MEMBER(MixPart), MEMBER(isOnStart), MEMBER(isCustomMode), MEMBER(AD),
                MEMBER(nextBtn), MEMBER(doneBtn), MEMBER(moreBtn))
      .Methods(MEMBER(InitLevel), MEMBER(ShowNextItem), MEMBER(BeginDragItems), MEMBER(onDragItems), MEMBER(DropItems),
               MEMBER(resetTool), MEMBER(LevelEnd))
      .Check([](const IngredientSequencer& self) { return self.Fault(); });
}

std::string IngredientSequencer::Fault() const {
  if (TableItems.Contains({}) || BowlItems.Contains({})) return "'TableItems' and 'BowlItems' cannot hold none";
  for (const List<ObjectRef>* list : {&BowlItemsAnim, &DragItems}) {
    if (!list->empty() && list->Count() < TableItems.Count()) {
      return "'BowlItemsAnim' and 'DragItems' need an entry for each table item, or none at all";
    }
  }
  if (!ItemSeperator.empty() && std::reduce(ItemSeperator.begin(), ItemSeperator.end()) != TableItems.Count()) {
    return "the sets of 'ItemSeperator' must add up to the table items";
  }
  if (skipObjects.find_first_not_of("0123456789") != skipObjects.npos) return "'skipObjects' takes digits only";
  // MixingToolID starts at 5, so a table of six or more items needs MixPart unless the scene
  // chooses an id outside the table.
  if (TableItems.HasIndex(MixingToolID) && !MixPart) return "a mixing tool needs 'MixPart'";
  return {};
}

void IngredientSequencer::OnFirstFrame() {
  ClearTable();
  if (isOnStart) CallLater("InitLevel", 1);
}

void IngredientSequencer::ClearTable() {
  for (int id = 0; id < TableItems.Count(); ++id) {
    TableItems[id]->name = std::to_string(id);
    SetScale(TableItems[id], 0);
    EnableDrag(TableItems[id], false);
    BowlItems[id]->SetActive(false);
    ShowIfSet(EntryOf(BowlItemsAnim, id), false);
  }
}

void IngredientSequencer::InitLevel() {
  endIndx = ItemSeperator.empty() ? TableItems.Count() : ItemSeperator[setCount];
  PopItems(0, endIndx, true);
  ShowNextItem();
}

void IngredientSequencer::ShowNextItem() {
  isSkipped = false;
  if (curCount >= endIndx) return checkLevelEnd();
  EnableDrag(TableItems[curCount], true);
  arrowhandAnim(HandArrow, TableItems[curCount], HintTarget(), 1);
  askID = curCount;
  // Each character is one id: "36" means items 3 and 6, and ids from 10 up cannot be listed.
  isSkipped = std::ranges::any_of(skipObjects, [&](char digit) { return digit - '0' == askID; });
}

void IngredientSequencer::BeginDragItems(const ObjectRef& obj) {
  HideHand(HandArrow);
  // This is the table item's id even when a DragItems entry is carried, so DropItems compares ids
  // and not objects.
  curDragID = IdOf(obj).value();
  const ObjectRef carried = EntryOf(DragItems, curDragID);
  if (ShowsCarriedObject()) ShowIfSet(carried);
  held.TakeOnTop(carried ? carried : obj);
}

void IngredientSequencer::onDragItems() { held.Follow(); }

void IngredientSequencer::DropItems() {
  if (held.IsWithin(DropRadius(), Bowl) && askID == curDragID) {
    ++curCount;
    Consume();
    DoRequiredAnim(curDragID);
  }
  held.PutBack();
}

void IngredientSequencer::Consume() {
  EnableDrag({held.Item(), TableItems[curDragID]}, false);
  held->SetActive(false);
}

void IngredientSequencer::DoRequiredAnim(int n) {
  if (!isSkipped) FadeTo(BowlItems[n], 0, 1, AnimTime[n]);
  ShowIfSet(EntryOf(BowlItemsAnim, n));
  // resetTool reads curDragID when it runs, so the next item waits for the same delay; offered
  // earlier, a new drag could change the id first.
  CallLater("resetTool", AnimTime[n]);
  if (OffersNextAfter(n)) CallLater("ShowNextItem", AnimTime[n]);
  if (n == MixingToolID) StartMixing();
  OnAdding(n);
}

void IngredientSequencer::StartMixing() {
  for (int id = 0; id < MixingToolID; ++id) FadeTo(BowlItems[id], 1, 0, 3);
  MixPart->SetActive(true);
}

void IngredientSequencer::resetTool() {
  BowlItems[curDragID]->SetActive(true);
  if (!StaysInBowl(curDragID)) TableItems[curDragID]->SetActive(true);
  ShowIfSet(EntryOf(BowlItemsAnim, curDragID), false);
}

void IngredientSequencer::checkLevelEnd() {
  // setCount moves on first, so the hooks see the index of the next set. With no ItemSeperator, 1
  // < 0 fails and the single set is the last.
  if (++setCount < ItemSeperator.Count()) return OnSetDone();
  PopItems(startIndx, endIndx, false);
  OnAllAdded();
}

void IngredientSequencer::LevelEnd() { ShowEndButtons(); }

void IngredientSequencer::PopItems(int first, int end, bool in) {
  for (int id = first; id < end; ++id) popUp(TableItems[id], in ? 0 : 1, in ? 1 : 0, kPopTime);
}

void IngredientSequencer::RetireSet() {
  PopItems(startIndx, endIndx, false);
  if (!isCustomMode) return;
  for (int id = endIndx; id < endIndx + ItemSeperator[setCount]; ++id) TableItems[id]->SetActive(false);
}

void IngredientSequencer::BringUpNextSet() {
  const int end = endIndx + ItemSeperator[setCount];
  // With sets of 3 and 2, endIndx is 3 and end is 5: the old 3 becomes startIndx, and items 3 and
  // 4 pop up.
  startIndx = std::exchange(endIndx, end);
  PopItems(startIndx, endIndx, true);
}

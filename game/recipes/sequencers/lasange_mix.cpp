/*
 * Adds sounds, a choice of one candy and several endings to the base sequencer, and presents a
 * finished dish. Items go through the base in order; in candy mode a set boundary opens `popup`,
 * where one of items 2 to 6 is taken, and resetTool then fires StartCookingFn. When all sets are
 * done, OnAllAdded goes to the cake panel, to an extra object that EndDragMold finishes, or
 * straight to LevelEnd. LasagneDecor stands apart and chains its two animations by method name.
 */
#include "game/recipes/sequencers/lasange_mix.h"

using namespace ExtensionMethods;

void LasangeMix::Describe(Schema<LasangeMix>& schema) {
  IngredientSequencer::Describe(schema);
  schema
      .Optional(MEMBER(boilSnd), MEMBER(FlourSnd), MEMBER(dropSnd), MEMBER(mixSnd), MEMBER(scratchSnd),
                MEMBER(LevelName), MEMBER(isCake), MEMBER(isCandy), MEMBER(CustomEvent), MEMBER(StartCookingFn),
                MEMBER(Panel), MEMBER(panel2), MEMBER(hand), MEMBER(mold), MEMBER(moldFull), MEMBER(moldFullSpr),
                MEMBER(bowlMixed), MEMBER(bowlAnim), MEMBER(popup), MEMBER(strawOut), MEMBER(dragObj),
                MEMBER(dragObjEnd), MEMBER(rewP))
      .Methods(MEMBER(beginDragMold), MEMBER(onDragMold), MEMBER(EndDragMold), MEMBER(FromDone), MEMBER(FromDone2),
               MEMBER(closeStove), MEMBER(hideObjAndShowPanel), MEMBER(PlayReveal), MEMBER(showPopup),
               MEMBER(EnableDragObj))
      .Check([](const LasangeMix& self) -> std::string {
        if (self.isCake && !(self.bowlMixed && self.panel2)) return "'isCake' needs 'bowlMixed' and 'panel2'";
        if (self.isCandy && (!self.popup || self.TableItems.Count() < kCandiesEnd)) {
          return "'isCandy' needs 'popup' and seven table items";
        }
        if (self.dragObj && !(self.hand && self.dragObjEnd)) return "'dragObj' needs 'hand' and 'dragObjEnd'";
        return {};
      });
}

void LasangeMix::OnFirstFrame() {
  IngredientSequencer::OnFirstFrame();
  if (isCake) SetScale(bowlMixed, 0);
}

void LasangeMix::DropItems() {
  // A candy skips the askID test, since any one may be picked, and leaves curCount alone.
  // EnableCandies(false) then blocks a second pick, and OffersNextAfter keeps the base from
  // offering another item.
  if (!IsCandyChoice(curDragID)) return IngredientSequencer::DropItems();
  if (held.IsWithin(DropRadius(), Bowl)) {
    popUp(popup, 1, 0, kQuickPopTime);
    Consume();
    EnableCandies(false);
    DoRequiredAnim(curDragID);
  }
  held.PutBack();
}

void LasangeMix::OnAdding(int id) {
  List<Sound> soundOf;
  if (LevelName == "One") soundOf = {FlourSnd, scratchSnd, dropSnd, dropSnd, FlourSnd, mixSnd};
  if (LevelName == "Two") soundOf = {boilSnd, dropSnd, dropSnd, boilSnd, FlourSnd, scratchSnd};
  if (LevelName == "One" && id == MixingToolID) PlayIfSet(mixSnd);
  // An item's position in the list picks its sound: in "Two", item 3 plays boilSnd, and items from
  // 6 up find none.
  if (soundOf.HasIndex(id)) PlayIfSet(soundOf[id]);
}

void LasangeMix::resetTool() {
  for (const Sound& sound : {FlourSnd, boilSnd, mixSnd, scratchSnd}) StopIfSet(sound);
  // Consume hid the carried object, and the base shows only the table item again. A separate
  // DragItems entry would stay hidden on its next drag, because ShowsCarriedObject is false here.
  held->SetActive(true);
  IngredientSequencer::resetTool();
  if (!IsCandyChoice(curDragID)) return;
  for (int id = kFirstCandy; id < kCandiesEnd; ++id) popUp(TableItems[id], 1, 0, kQuickPopTime);
  StartCookingFn.Invoke();
}

void LasangeMix::OnSetDone() {
  // The event fires while the finished set is still on the table, and the next set comes up
  // without waiting for a listener to proceed.
  if (isCustomMode) CustomEvent.Invoke();
  RetireSet();
  BringUpNextSet();
  if (isCandy) return showPopup();
  ShowNextItem();
}

void LasangeMix::OnAllAdded() {
  if (isCake) return closeStove();
  if (dragObj) return EnableDragObj();
  LevelEnd();
}

void LasangeMix::LevelEnd() {
  if (isCake || isCandy) ShowIfSet(bowlAnim, false);
  ShowEndButtons();
}

void LasangeMix::EnableCandies(bool mode) {
  for (int id = kFirstCandy; id < kCandiesEnd; ++id) EnableDrag(TableItems[id], mode);
}

void LasangeMix::showPopup() {
  EnableCandies(true);
  popUp(popup, 0, 1, kQuickPopTime);
}

void LasangeMix::EnableDragObj() {
  popUp(dragObj, 0, 1, kPopTime);
  arrowhandAnim(hand, dragObj, Bowl, 1);
}

void LasangeMix::beginDragMold(const ObjectRef& obj) {
  HideHand(HandArrow);
  held.TakeOnTop(obj);
}

void LasangeMix::onDragMold() { held.Follow(); }

void LasangeMix::EndDragMold() {
  if (held.IsWithin(2, Bowl)) {
    held->SetActive(false);
    dragObjEnd->SetActive(true);
    PlayIfSet(dropSnd);
    LevelEnd();
  }
  // After a hit the object is already hidden, so its return is not seen.
  held.PutBack();
}

void LasangeMix::OfferToMold(const ObjectRef& item) {
  doneBtn->SetActive(false);
  Play(panel2, "OUT", true);
  popUp(item, 0, 1, kQuickPopTime);
  arrowhandAnim(HandArrow, item, mold, 1);
}

void LasangeMix::FromDone() { OfferToMold(bowlMixed); }

void LasangeMix::FromDone2() {
  OfferToMold(strawOut);
  // Describe leaves moldFull and moldFullSpr optional, so a scene that calls this must supply
  // both, with at least one sprite.
  SetSprite(moldFull, moldFullSpr[0], 100, false);
}

void LasangeMix::closeStove() {
  panel2->SetActive(true);
  popUp(Bowl, 1, 0, kPopTime);
}

void LasangeMix::hideObjAndShowPanel() { Panel->SetActive(true); }

void LasangeMix::PlayReveal(const ObjectRef& obj) { rewP->PlayAt(obj); }

void LasagneDecor::Describe(Schema<LasagneDecor>& schema) {
  schema.Required(MEMBER(plate), MEMBER(txtImg))
      .Optional(MEMBER(AD), MEMBER(nextBtn), MEMBER(moreBtn))
      .Methods(MEMBER(AnimTxt), MEMBER(LevelEnd));
}

void LasagneDecor::OnFirstFrame() {
  txtImg->SetActive(false);
  scaleTo(plate, 1, 1, 1, 2, Owner(), "AnimTxt");
}

void LasagneDecor::AnimTxt() {
  txtImg->SetActive(true);
  // Scale 0 comes before the growth, so the caption does not show at full size first.
  SetScale(txtImg, 0);
  scaleTo(txtImg, 1, 1, 1, 2, Owner(), "LevelEnd");
}

/*
 * Drives mixing scenes that hand over to the scene through events. The shared base clears a
 * finished set, then either fires that boundary's CustomEvent and waits for ProceedOncustomEvent
 * or goes on at once; after the last set it fires OnComplete, whose listeners can call ShowDoneBtn
 * or ShowFinalGroup. Item sounds start in OnAdding, and resetTool stops them. MixingManager2 takes
 * its start from a stove button instead of the first frame, and holds OnComplete back until the
 * button is pressed again.
 */
#include "game/recipes/sequencers/mixing_managers.h"

#include "engine/ui/canvas.h"
#include "game/kit/common_manager.h"

using namespace ExtensionMethods;

// --- MixingManagerBase ---

void MixingManagerBase::Describe(Schema<MixingManagerBase>& schema) {
  IngredientSequencer::Describe(schema);
  schema
      .Optional(MEMBER(groups), MEMBER(Panel), MEMBER(rewP), MEMBER(levelName), MEMBER(OnComplete), MEMBER(CustomEvent))
      .Methods(MEMBER(ProceedOncustomEvent), MEMBER(ShowDoneBtn), MEMBER(ShowFinalGroup), MEMBER(PlayReveal),
               MEMBER(hideObjAndShowPanel), MEMBER(DishCooked));
}

void MixingManagerBase::OnSetDone() {
  // setCount already points at the next set: after the first set it is 1, so the event is
  // CustomEvent[0]. An event without scene listeners is not waited for, since none of them could
  // call ProceedOncustomEvent.
  const int finished = setCount - 1;
  const bool waits = isCustomMode && CustomEvent.HasIndex(finished) && CustomEvent[finished].HasSceneListeners();
  // The table is cleared first, so that a listener may proceed at once.
  RetireSet();
  if (waits) return CustomEvent[finished].Invoke();
  ProceedOncustomEvent();
}

// Call this once for each boundary: a second call would add the same set size to endIndx again.
void MixingManagerBase::ProceedOncustomEvent() {
  BringUpNextSet();
  ShowNextItem();
}

void MixingManagerBase::OnAllAdded() { OnComplete.Invoke(); }

void MixingManagerBase::ShowDoneBtn() { doneBtn->SetActive(true); }

void MixingManagerBase::ShowFinalGroup() {
  ShowIfSet(doneBtn, false);
  PresentFinalGroup(groups, "LevelEnd");
}

void MixingManagerBase::PlayReveal(const ObjectRef& obj) { rewP->PlayAt(obj); }

void MixingManagerBase::hideObjAndShowPanel() { Panel->SetActive(true); }

// --- MixingManager ---

void MixingManager::Describe(Schema<MixingManager>& schema) {
  MixingManagerBase::Describe(schema);
  schema.Optional(MEMBER(revealSnd), MEMBER(finishSnd), MEMBER(mixSounds), MEMBER(Dummyplate))
      .Methods(MEMBER(waterSnd))
      .Check([](const MixingManager& self) -> std::string {
        if (self.IsSteak() && !self.Dummyplate) return "'steak' needs 'Dummyplate'";
        // The counts follow the highest index that OnAdding and waterSnd use: 3 for "G1" and 2 for
        // "G2".
        const int needed = self.levelName == "G1" ? 4 : self.levelName == "G2" ? 3 : 0;
        return self.mixSounds.Count() < needed ? fmt::format("'{}' needs {} 'mixSounds'", self.levelName, needed) : "";
      });
}

void MixingManager::OnFirstFrame() {
  if (IsSteak()) Dummyplate->SetActive(false);
  MixingManagerBase::OnFirstFrame();
}

void MixingManager::InitLevel() {
  if (IsSteak()) popUp(Dummyplate, 0, 1, kPopTime);
  MixingManagerBase::InitLevel();
}

void MixingManager::OnAdding(int id) {
  // Consume may have hidden only a carried DragItems entry, so the table item is hidden here as
  // well; resetTool then leaves it out of sight.
  if (StaysInBowl(id)) TableItems[1]->SetActive(false);
  if (levelName == "G1") {
    const List<int> soundOf{0, 3, 0, 0, 2};
    if (soundOf.HasIndex(id)) PlayIfSet(mixSounds[soundOf[id]]);
  } else if (levelName == "G2" && id == 0) {
    // resetTool stops every entry of mixSounds, so AnimTime[0] has to be longer than this delay,
    // or the water would start after the stop.
    CallLater("waterSnd", 0.2F);
  } else if (levelName == "G2" && id <= 6) {
    PlayIfSet(mixSounds[id == 6 ? 2 : 0]);
  }
}

void MixingManager::waterSnd() { PlayIfSet(mixSounds[1]); }

void MixingManager::resetTool() {
  for (const Sound& sound : mixSounds) StopIfSet(sound);
  MixingManagerBase::resetTool();
}

void MixingManager::OnAllAdded() {
  // The plate leaves here only if item 1 is in the last set: a single set of 4 passes with 0 <= 1
  // < 4, while a last set that starts at 2 does not.
  if (IsSteak() && startIndx <= 1 && 1 < endIndx) popUp(Dummyplate, 1, 0, kPopTime);
  MixingManagerBase::OnAllAdded();
}

void MixingManager::ShowDoneBtn() {
  MixingManagerBase::ShowDoneBtn();
  PlayIfSet(finishSnd);
}

void MixingManager::LevelEnd() {
  ShowEndButtons();
  PlayIfSet(finishSnd);
}

void MixingManager::PlayReveal(const ObjectRef& obj) {
  PlayIfSet(revealSnd);
  MixingManagerBase::PlayReveal(obj);
}

// --- BeefMix ---

void BeefMix::Describe(Schema<BeefMix>& schema) {
  MixingManager::Describe(schema);
  schema.AtLeast(4, MEMBER(mixSounds));
}

void BeefMix::OnAdding(int id) {
  // For "steak" the parent hides item 1 and plays nothing. It is skipped for "G1" and "G2", whose
  // own sounds would otherwise join the one below.
  if (levelName == "steak") MixingManager::OnAdding(id);
  PlayIfSet(mixSounds[id == MixingToolID ? 3 : 2]);
}

// --- MixingManager2 ---

void MixingManager2::Describe(Schema<MixingManager2>& schema) {
  MixingManagerBase::Describe(schema);
  schema.Required(MEMBER(btn), MEMBER(rewP))
      .AtLeast(1, MEMBER(Arrow))
      .ParallelTo(MEMBER(TableItems), MEMBER(oilSound))
      .Optional(MEMBER(IsButtonMode), MEMBER(plateNoodles), MEMBER(PanelNoodles), MEMBER(NoodleSprs), MEMBER(FinalDish),
                MEMBER(plate), MEMBER(plateImg), MEMBER(BowlTop), MEMBER(FinalDishSprs))
      .Methods(MEMBER(OnStoveButton), MEMBER(ActiveBool), MEMBER(PlayReveal1), MEMBER(PlateNoodles), MEMBER(panClose),
               MEMBER(BeginDish), MEMBER(EndDragDish), MEMBER(ArrowVisble));
}

// The base version is not called, because with isOnStart it would start the items by timer without
// waiting for the button. Here isOnStart only decides whether the arrow shows.
void MixingManager2::OnFirstFrame() {
  CommonManager::Get().IsCharFreeze = true;
  ClearTable();
  if (isOnStart) ArrowVisble();
}

void MixingManager2::ArrowVisble() { SetPositionAndVisible(Arrow[0], btn, true); }

void MixingManager2::OnStoveButton(const ObjectRef& obj) {
  EnableDrag(obj, false);
  Arrow[0]->SetActive(false);
  // With isOnStart off, even the first press completes. Otherwise that press starts the items, and
  // the one after OnAllAdded has set IsButtonMode completes.
  if (!isOnStart || IsButtonMode) return OnComplete.Invoke();
  CallLater("InitLevel", 1);
}

void MixingManager2::OnAdding(int id) {
  PlayIfSet(oilSound[id]);
  if (id == MixingToolID) PlayReveal1();
}

void MixingManager2::resetTool() {
  const List<int> revealed = levelName == "Buger2"   ? List<int>{1, 2, 4, 6}
                             : levelName == "Buger3" ? List<int>{5}
                             : levelName == "Buger7" ? List<int>{2, 4, 6}
                                                     : List<int>{};
  if (revealed.Contains(curDragID)) PlayReveal(BowlItems[curDragID]);
  StopIfSet(oilSound[curDragID]);
  MixingManagerBase::resetTool();
}

void MixingManager2::OnAllAdded() {
  EnableDrag(btn, true);
  IsButtonMode = true;
  // A quick child may press the button before its arrow is due; it must not be offered a second time.
  CallLater(1, [this] {
    if (btn->Get<engine::CanvasGroup>()->blocksRaycasts) ArrowVisble();
  });
}

void MixingManager2::PlayReveal1() { rewP->Play(); }

void MixingManager2::PlateNoodles(const ObjectRef& obj) {
  // EndDragDish uses k again, so the id must index both sprite lists: choice 2 takes NoodleSprs[2]
  // now and FinalDishSprs[2] later.
  k = IdOf(obj).value();
  SetSprite(plateNoodles, NoodleSprs[k], 100, true);
  PanelNoodles->SetActive(false);
}

void MixingManager2::panClose() {
  Active(BowlItems, false);
  arrowhandAnim(HandArrow, FinalDish, plate, 1);
  plateImg->SetActive(false);
  popUp(plate, 0, 1, kPopTime);
}

void MixingManager2::BeginDish(const ObjectRef& obj) {
  HandArrow->SetActive(false);
  obj->SetParent(Panel);
  held.TakeOnTop(obj);
}

void MixingManager2::EndDragDish() {
  if (!held.IsWithin(3, plate)) {
    held.PutBack();
    // BeginDish moved the dish under Panel, so a miss has to give it back to BowlTop.
    held->SetParent(BowlTop);
    return;
  }
  held->SetActive(false);
  SetSprite(plateImg, FinalDishSprs[k], 100, true);
  LevelEnd();
}

// --- MixingManager3 ---

void MixingManager3::Describe(Schema<MixingManager3>& schema) {
  MixingManagerBase::Describe(schema);
  schema.AtLeast(3, MEMBER(GameSounds))
      .Optional(MEMBER(BowlMove), MEMBER(BowlMovepos), MEMBER(SpoonsObjs), MEMBER(Step3process))
      .Methods(MEMBER(DoneClickEvt), MEMBER(EnableObjs));
}

void MixingManager3::OnAdding(int id) {
  // isSkipped still describes this item, because the next ShowNextItem comes only after AnimTime.
  if (!isSkipped) PlayIfSet(GameSounds[1]);
  if (id == MixingToolID) PlayIfSet(GameSounds[2]);
}

void MixingManager3::resetTool() {
  // The mixing sound, GameSounds[2], is left to play on until OnAllAdded.
  StopIfSet(GameSounds[1]);
  MixingManagerBase::resetTool();
}

void MixingManager3::OnAllAdded() {
  StopIfSet(GameSounds[2]);
  MixingManagerBase::OnAllAdded();
}

void MixingManager3::ShowDoneBtn() {
  ShowIfSet(MixPart, false);
  MixingManagerBase::ShowDoneBtn();
}

void MixingManager3::DoneClickEvt() {
  SpoonsObjs->SetActive(true);
  ShowIfSet(MixPart, false);
  // EnableObjs is passed by name, so renaming it means changing this string too.
  moveTo(BowlMove, BowlMove, BowlMovepos, 1, Owner(), "EnableObjs");
}

void MixingManager3::EnableObjs() { Step3process->SetActive(true); }

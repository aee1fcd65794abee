/*
 * Runs a dress-up screen: the second panel opens a part, the third shows its items in reusable
 * slots, and an item dropped near the model's part is put on. `curPartID`, set by ShowPanel3Props,
 * steers the filling, the dressing and the completion. The items of all parts lie in one flat
 * list, and FillPage writes an item's index into its slot for the later steps. OnFirstFrame has to
 * gather the slots before a part can be opened.
 */
#include "game/rewards/dressup_manager.h"

using namespace ExtensionMethods;

namespace {

// Handed to ShowPanel3Props in place of a part; any other negative number turns the page back.
constexpr int kNextPage = -1;
constexpr int kColumnButtons = 4;

void Trigger(const ObjectRef& panel, std::string_view trigger) {
  if (const auto animator = panel ? panel->Get<engine::Animator>() : nullptr) animator->SetTrigger(trigger);
}

}  // namespace

void DressupManager::Describe(Schema<DressupManager>& schema) {
  ItemLockKeeper::Describe(schema);
  schema.Required(MEMBER(nextBtn), MEMBER(hitValue))
      .AtLeast(1, MEMBER(modelParts), MEMBER(modelPropsSpr))
      .AtLeast(2, MEMBER(popups))
      .Optional(MEMBER(btnSnd), MEMBER(revealSnd), MEMBER(finishSnd), MEMBER(Dropsnd), MEMBER(moreBtn), MEMBER(doneBtn))
      .Optional(MEMBER(OnComplete), MEMBER(bgMove), MEMBER(defaultStart), MEMBER(isLastHide))
      .Optional(MEMBER(isAdditionlDressup), MEMBER(modelPartsDummy), MEMBER(dressPartIds), MEMBER(panel3PropsSpr))
      .Optional(MEMBER(nonDragableIds), MEMBER(panel2), MEMBER(panel2G1), MEMBER(panel2G2), MEMBER(panel3))
      .Optional(MEMBER(Panel3PropsParent), MEMBER(p3BtnUp), MEMBER(p3BtnDown), MEMBER(panel3PropsCount))
      .Optional(MEMBER(p3Groups), MEMBER(propsGaps), MEMBER(IndividualPropSize), MEMBER(AutoButtonPosition))
      .Optional(MEMBER(tempIndx), MEMBER(isScrollAvailable), MEMBER(panel2S), MEMBER(panel2Content), MEMBER(p2BtnUp))
      .Optional(MEMBER(p2BtnDown), MEMBER(panel3S), MEMBER(panel3Content), MEMBER(p3BtnUpS), MEMBER(p3BtnDownS))
      .Optional(MEMBER_AS("levelMode", keyPrefix), MEMBER(isSpriteSetMode), MEMBER(isSpriteGetMode))
      .Optional(MEMBER(modelPartImgs), MEMBER(extra), MEMBER(isRuntimeObjCreateMode), MEMBER(isEyeClrChangeMode))
      .Optional(MEMBER(runtimeObjPartId), MEMBER(eyeChangPartId), MEMBER(runObjHitVal), MEMBER(eyeClrs))
      .Optional(MEMBER(isRewardAvailable), MEMBER_AS("isRewardTestMode", testMode), MEMBER(rewdCoin))
      .Optional(MEMBER(videoAdObj), MEMBER(rewardBtnOffset), MEMBER(model), MEMBER(settingsMngr))
      .Optional(MEMBER(isPartsHideMode), MEMBER(isruntimePropSprChangeMode), MEMBER(fillPartIds), MEMBER(charId))
      .Methods(MEMBER(StartDressup), MEMBER(ShowPanel2), MEMBER(ShowPanel3Props), MEMBER(ShowPanel2Group))
      .Methods(MEMBER(ShowPanel2Content), MEMBER(ShowPanel3Content), MEMBER(Scroll2), MEMBER(Scroll3))
      .Methods(MEMBER(HidePanels), MEMBER(OnClick), MEMBER(BeginDrag), MEMBER(OnDrag), MEMBER(EndDrag))
      .Methods(MEMBER(BeginDragDublicateObj), MEMBER(OnDragDublicateObj), MEMBER(EndDragDublicateObj))
      .Methods(MEMBER(UnlockReward), MEMBER(InitiateVideoAds), MEMBER(LevelFinished), MEMBER(LevelFinished1))
      .Methods(MEMBER(EnableScroll), MEMBER(FillUpdate), MEMBER(HideDummy))
      .Check([](const DressupManager& self) { return self.Fault(); });
}

std::string DressupManager::Fault() const {
  const int parts = modelParts.Count();
  if ((isRuntimeObjCreateMode || isEyeClrChangeMode) && !extra) return "stamping and recolouring need 'extra'";
  if (!AutoButtonPosition && IndividualPropSize.Count() < parts) return "each part needs its 'IndividualPropSize'";
  // Scrolling screens return here, so the rules for pages below do not bind them.
  if (isScrollAvailable) {
    return panel2S && panel3S && panel3Content ? "" : "scrolling needs 'panel2S', 'panel3S' and 'panel3Content'";
  }
  if (!panel2 || !panel3 || !Panel3PropsParent) return "pages need 'panel2', 'panel3' and 'Panel3PropsParent'";
  if (p3Groups.Count() < parts || propsGaps.Count() < parts) return "each part needs its 'p3Groups' and 'propsGaps'";
  for (const std::string& digits : p3Groups) {
    // FillPage starts at slot `tempIndx`, so the slots before it are not available: with eight
    // children and a `tempIndx` of 2, a page has room for six.
    if (auto fault = Pages::Fault(digits, Panel3PropsParent->ChildCount() - tempIndx); !fault.empty()) return fault;
  }
  return "";
}

// Picks the shared table by `keyPrefix`, or returns null for a name that is not listed, which both
// callers take as nothing to carry over. The pointer leads into the CommonManager itself, so what
// Dress writes through it can be read by a later screen with the same prefix.
CommonManager::DressTable* DressupManager::SharedSprites() const {
  CommonManager& common = CommonManager::Get();
  const std::pair<std::string_view, CommonManager::DressTable*> tables[] = {
      {"Kitchen", &common.dress},     {"Hospital", &common.dress1},   {"BedRoom", &common.dress2},
      {"BathRoom", &common.dress3},   {"PlayGround", &common.dress4}, {"PlayRoom", &common.dress5},
      {"StoryLevel", &common.dress6}, {"StoryRoom", &common.dress7}};
  for (const auto& [mode, table] : tables) {
    if (mode == keyPrefix) return table;
  }
  return nullptr;
}

void DressupManager::OnFirstFrame() {
  hAd = Object::Find("housead300x250");
  if (hAd) HAdHideAndSetDefaultPos(hAd);
  isPartsCompleted.assign(modelParts.size(), false);
  Active({panel2, panel2S, panel3, panel3S}, false);

  for (const ObjectRef& slot : SlotParent()->Children()) slots.push_back(slot->Get<ObjManager>());
  scrollable = isScrollAvailable;
  rewardBtnsParent->SetParent(isScrollAvailable ? panel3S : panel3);
  rewardBtns = rewardBtnsParent->Children();
  // The list grows to the longer of the two and is never cut. With ten model sprites and four
  // panel sprites, entries 4 to 9 start empty and take the model's own pictures below.
  panel3PropsSpr.resize(std::max(panel3PropsSpr.size(), modelPropsSpr.size()));
  for (int i = 0; i < modelPropsSpr.Count(); ++i) {
    if (!panel3PropsSpr[i]) panel3PropsSpr[i] = modelPropsSpr[i];
  }

  CommonManager& common = CommonManager::Get();
  common.parentStartY = Panel3PropsParent ? Panel3PropsParent->LocalPosition().y : 0;
  common.Btns = SlotParent()->Children();
  common.Btns.resize(std::min(kColumnButtons, slots.Count()));
  common.panel3 = panel3;
  common.resize = Panel3PropsParent;
  if (const auto* carried = isSpriteGetMode ? SharedSprites() : nullptr) {
    for (int i = 0; i < modelPartImgs.Count(); ++i) {
      // A part without a carried sprite keeps the image that the scene gave it.
      if ((*carried)[i]) modelPartImgs[i]->SetSprite((*carried)[i]);
    }
  }

  if (isRewardAvailable) {
    InitiateVideoAds();
    LoadRecords();
  }
  if (defaultStart) ShowPanel2();
  if (!AutoButtonPosition && Panel3PropsParent) SetLocalPosition(Panel3PropsParent, 0, 0, 0);
}

// --- The panels ---

void DressupManager::ShowPanel2() {
  ShowIfSet(panel2S, isScrollAvailable);
  ShowIfSet(panel2, !isScrollAvailable);
  if (!isScrollAvailable) Trigger(panel2, "In");
}

void DressupManager::ShowPanel2Group(int n) {
  if (n == 0 || n == 1) {
    ShowIfSet(panel2G1, n == 0);
    ShowIfSet(panel2G2, n == 1);
  }
  PlayIfSet(btnSnd);
}

// A number from 0 opens that part at its first page, while a negative one keeps the part and turns
// a page. Clearing, filling, locking and showing then run the same way for both.
void DressupManager::ShowPanel3Props(int partID) {
  if (partID >= 0) {
    curPartID = partID;
    if (!isScrollAvailable) pages = Pages(p3Groups[partID]);
    if (!bgMove.empty()) bgMove[partID].Invoke();
  } else {
    pages.Turn(partID == kNextPage);
  }

  // Every slot is cleared first, because FillPage touches just those that the page needs, and a
  // shorter page would otherwise keep buttons and locks of the one before.
  for (int i = 0; i < slots.Count(); ++i) {
    PutAwayLock(i);
    slots[i]->isDragable = true;
    EnableDrag(slots[i]->btn, true);
    slots[i]->btn->SetActive(false);
  }
  FillPage();
  // Has to follow FillPage, as the locks go by the ids and the visible buttons that it sets.
  if (isRewardAvailable) LayLocks();
  for (int i = 0; i < curItemCount; ++i) {
    if (nonDragableIds.Contains(slots[i]->myID)) slots[i]->isDragable = false;
  }

  if (isScrollAvailable) {
    panel3S->SetActive(true);
    if (const auto animator = panel3S->Get<engine::Animator>()) animator->Play("Pane3Anim");
  } else {
    pages.ShowButtons(p3BtnUp, p3BtnDown);
    panel3->SetActive(true);
    // Turning a page leaves the trigger out, so the panel does not slide in again.
    if (partID >= 0) Trigger(panel3, "In");
  }
  PlayIfSet(btnSnd);
}

void DressupManager::FillPage() {
  curItemCount = isScrollAvailable ? slots.Count() : pages.Size();
  // Turns part and page into an index in the flat list. Scrolling with 12 slots, part 2 starts at
  // 2 * 12 = 24; with pages, a `panel3PropsCount` of 10 and a page start of 4, it is 2 * 10 + 4 =
  // 24.
  const int first = isScrollAvailable ? curPartID * slots.Count() : curPartID * panel3PropsCount + pages.Start();
  for (int i = 0; i < curItemCount; ++i) {
    const int item = first + i;
    // A gap in the list leaves its slot hidden, with the id from an earlier page still in it.
    if (!panel3PropsSpr[item]) continue;
    ObjManager& slot = *slots[i + tempIndx];
    if (AutoButtonPosition) {
      CommonManager::SetSpriteG(slot.btn, panel3PropsSpr[item]);
    } else {
      CommonManager::SetSprite(slot.btn, panel3PropsSpr[item], static_cast<float>(IndividualPropSize[curPartID]));
    }
    // The index is kept twice: `myID` serves the locks and the ban on dragging, and the name goes
    // along with the button when it is dragged.
    slot.myID = item;
    slot.btn->name = std::to_string(item);
    slot.btn->SetActive(true);
  }

  if (AutoButtonPosition) return CommonManager::Get().checkHeight();
  if (!isScrollAvailable) StackSlots();
}

// Centres the column on 0. Starting the sum at minus one gap makes n slots count n - 1 gaps: three
// slots of height 100 with a gap of 20 give 340, so the top is 170 and the centres lie at 120, 0
// and -120.
void DressupManager::StackSlots() {
  const float gap = propsGaps[curPartID];
  float total = -gap;
  for (const Ref<ObjManager>& slot : slots) {
    if (slot->btn->IsActive()) total += slot->Owner()->Size().y + gap;
  }

  float top = total / 2;
  for (int i = 0; i < curItemCount; ++i) {
    const ObjectRef slot = slots[i]->Owner();
    slot->SetAnchoredPosition({0, top - slot->Size().y / 2});
    top -= slot->Size().y + gap;
  }
}

void DressupManager::JumpTo(bool top, const ObjectRef& content, float endY, const ObjectRef& up,
                            const ObjectRef& down) {
  content->SetAnchoredPosition({content->AnchoredPosition().x, top ? 0 : endY});
  ShowIfSet(down, top);
  ShowIfSet(up, !top);
  // TrackScroll is held off for 0.2 seconds, so that the jump's own scroll values do not change
  // the buttons just set. EnableScroll is called by name.
  scrollable = false;
  CallLater("EnableScroll", 0.2F);
  PlayIfSet(btnSnd);
}

// The two ranges overlap: at 0.9 just the down button shows, at 0.5 both do, and at 0.1 just the
// up button.
void DressupManager::TrackScroll(float value, const ObjectRef& up, const ObjectRef& down) const {
  if (!scrollable) return;
  ShowIfSet(down, value >= 0.3F);
  ShowIfSet(up, value <= 0.7F);
}

void DressupManager::SlidePanelsOut() {
  Trigger(panel2, "Out");
  Trigger(panel3, "Out");
}

void DressupManager::HidePanels() {
  PlayIfSet(btnSnd);
  ShowIfSet(doneBtn, false);
  SlidePanelsOut();
}

// --- Dressing ---

void DressupManager::OnClick(ObjectRef button) {
  curObj.Take(button);
  curObjMngr = button->Get<ObjManager>();
}

void DressupManager::OnDrag() {
  if (curObjMngr->isDragable) curObj.Follow();
}

void DressupManager::EndDrag() {
  if (!curObjMngr->isDragable) return;
  curObj->SetParent(SlotParent());
  const float distance = engine::Distance2D(modelParts[curPartID]->Position(), curObj->Position());
  // The stamping part has its own radius, and a miss there does not fall through to dressing.
  if (isRuntimeObjCreateMode && curPartID == runtimeObjPartId) {
    if (distance < runObjHitVal) Stamp();
  } else if (distance < hitValue) {
    Dress(IdOf(curObj.Item()).value());
  }
  // Reached after a hit as well as a miss: the button returns to its slot, and the model gets a
  // sprite or a copy instead.
  curObj.PutBack();
}

// Leaves a new object with the item's picture at the drop point, under the model's part. One stamp
// completes the part, and later ones simply add more.
void DressupManager::Stamp() {
  CommonManager::CreateGameObject(extra, GetSprite(curObj.Item()), curObj->Position(), modelParts[curPartID], 50);
  Reveal(curObj.Item());
  CompletePart();
}

void DressupManager::Dress(int item) {
  const ObjectRef& part = modelParts[curPartID];
  // `item` counts through the flat list, not within the part, so `eyeClrs` must reach that far: if
  // the eye part starts at 12, its third item reads entry 14.
  if (isEyeClrChangeMode && curPartID == eyeChangPartId) SetColor(extra, eyeClrs[item]);
  if (modelPartsDummy.HasIndex(curPartID) && modelPartsDummy[curPartID]) {
    // Kept apart from `curPartID`, because another part may be opened during the half second that
    // the fill lasts.
    fillingPart = curPartID;
    modelPartsDummy[curPartID]->SetActive(true);
    // The new sprite fills from 0 to 1 while the dummy is shown. FillUpdate and HideDummy are
    // given by name, so renaming either means changing this line.
    ValueUpdate(part, 0, 1, 0.5F, Owner(), "FillUpdate", "HideDummy");
  } else if (!dressPartIds.Contains(curPartID)) {
    popUp(part, 0, 1, 0.7F);
  }
  SetSprite(part, modelPropsSpr[item], 100, true);
  particles[0]->Owner()->SetActive(false);
  Reveal(part);

  if (auto* carried = isSpriteSetMode ? SharedSprites() : nullptr) (*carried)[curPartID] = GetSprite(part);
  // An additional dress-up offers the next button after any single item; otherwise CompletePart
  // waits for each part to have been dressed.
  isAdditionlDressup ? nextBtn->SetActive(true) : CompletePart();
}

void DressupManager::Reveal(const ObjectRef& place) {
  PlayIfSet(revealSnd);
  particles[0]->PlayAt(place);
}

void DressupManager::CompletePart() {
  // Dressing a part again sets the same flag, so changing one's mind does not count twice.
  isPartsCompleted[curPartID] = true;
  if (!isPartsCompleted.Contains(false)) nextBtn->SetActive(true);
}

void DressupManager::FillUpdate(float amount) { FillValue(modelParts[fillingPart], amount); }

// Despite its name, this gives the dummy the sprite that has just been filled in, so it shows the
// old look under the next change.
void DressupManager::HideDummy() {
  SetSprite(modelPartsDummy[fillingPart], GetSprite(modelParts[fillingPart]), 100, false);
}

void DressupManager::EndDragDublicateObj() {
  // Within reach, the limit itself included, the copy stays where it was dropped; beyond it, the
  // copy goes back.
  getDistance(curObj.Item(), modelParts[runtimeObjPartId]) <= runObjHitVal ? PlayIfSet(Dropsnd) : curObj.PutBack();
}

// --- Locks ---

void DressupManager::InitiateVideoAds() {
  // Switching off first makes the object go through activation even when it was already on.
  ShowIfSet(videoAdObj, false);
  ShowIfSet(videoAdObj, true);
}

void DressupManager::LayLocks() {
  if (rewdCoin) rewdCoin->RewardCheck();
  // Starts from 0 for each page, after ShowPanel3Props has put the earlier locks away.
  rewardBtnCount = 0;
  for (int i = 0; i < curItemCount; ++i) {
    ObjManager& slot = *slots[i + tempIndx];
    // A slot that this page leaves empty still bears an earlier id.
    if (!slot.btn->IsActive() || !IsLocked(slot.myID)) continue;
    ObjectOffset(Cover(slot, slot.myID, SlotParent()), rewardBtnOffset.x, rewardBtnOffset.y);
  }
}

void DressupManager::UnlockReward(ObjectRef lock) {
  PlayIfSet(btnSnd);
  // Stored before either branch, since GrantReward is called without being told which lock is
  // meant.
  curRewardBtn = lock;
  testMode ? GrantReward() : RequestUnlock(lock, popups[RewardStyle::kNoVideoPopup]);
}

void DressupManager::Unlock(const ObjectRef& lock) {
  // The base class does the unlocking; this override adds the sound.
  ItemLockKeeper::Unlock(lock);
  PlayIfSet(revealSnd);
}

// --- The end ---

void DressupManager::LevelFinished() {
  PlayIfSet(btnSnd);
  PlayIfSet(finishSnd);
  SlidePanelsOut();
  EnableDrag(Owner(), false);
  if (isLastHide) Owner()->SetActive(false);
  OnComplete.Invoke();
  // Set after `OnComplete`, so a handler that runs within that call still sees the earlier count.
  if (isRuntimeObjCreateMode) CommonManager::Get().objCount = Length(modelParts[runtimeObjPartId]);
}

void DressupManager::LevelFinished1() { Active({nextBtn, hAd, moreBtn}, true); }

/*
 * Lets the player dress a model part by part: a part button sets the current part, the item
 * buttons take that part's sprites, and a drop close enough puts the item on the model. Button
 * names carry the data between these steps. They are written when a panel is filled and parsed
 * back on click or drag, so renaming a button changes what it selects. StartDressup has to run
 * before the first drop, because it sizes the list of dressed parts. When no part is left
 * undressed, the closing buttons appear.
 */
#include "game/rewards/dressup_manager_new.h"

#include "engine/storage/prefs.h"

using namespace ExtensionMethods;
namespace Prefs = engine::Prefs;

namespace {

// Positions in ModelParts, compared with CurPartID. Reordering a scene's parts moves the special
// drag treatment to another part.
constexpr int kHalfSizePart = 2, kTopPart = 4;

}  // namespace

void DressupManagerNew::Describe(Schema<DressupManagerNew>& schema) {
  PanelLockKeeper::Describe(schema);
  schema.Required(MEMBER(Panel2), MEMBER(Panel3), MEMBER(Panel2Btn), MEMBER(RunObj), MEMBER(DoneBtn), MEMBER(NextBtn))
      .Required(MEMBER(DropSnd), MEMBER(RwdP))
      .AtLeast(1, MEMBER(ModelParts), MEMBER(ModelPartsSpr), MEMBER(Panel3Btns))
      .AtLeast(2, MEMBER(Panel2PrevNextBtns), MEMBER(Panel3PrevNextBtns))
      .ParallelTo(MEMBER(ModelPartsSpr), MEMBER(panel3partsSprs))
      .Optional(MEMBER(Happysnd), MEMBER(Morebtn), MEMBER(DefaultStart), MEMBER(isFakeDressup), MEMBER(SaveSpriteMode))
      .Optional(MEMBER(ResetAll), MEMBER(Panel2BtnSpr), MEMBER(Panel2Breakup), MEMBER(Panel3CountSingle))
      .Optional(MEMBER(Panel3BreakupSingle), MEMBER(Panel3MultipleCount), MEMBER(Panel3BreakupMultiple))
      .Optional(MEMBER(HitValue), MEMBER(ExtraTopPartsSpr1), MEMBER(HavingExtraParts), MEMBER(ExtraPartsSpr1))
      .Optional(MEMBER(ExtraModelParts1), MEMBER(ExtraModelParts2), MEMBER(ExtraModelParts3))
      .Optional(MEMBER(ExtraModelParts4), MEMBER(ExtraModelParts5), MEMBER(FillColorParts), MEMBER(tempId))
      .Methods(MEMBER(StartDressup), MEMBER(Panel2ButtonClick), MEMBER(Panel2BtnPrevNext), MEMBER(Panel3BtnPrevNext))
      .Methods(MEMBER(BeginDragButton), MEMBER(OnDrag), MEMBER(EndDragButton), MEMBER(LevelFinished1))
      .Check([](const DressupManagerNew& self) { return self.Fault(); });
}

// Returns an empty string when nothing is wrong. Item pages are checked against the number of
// Panel3Btns, since ShowItemPage fills existing buttons and makes none.
std::string DressupManagerNew::Fault() const {
  if (isFakeDressup) return "";
  if (Panel3MultipleCount && Panel3BreakupMultiple.size() < ModelParts.size()) {
    return "each part needs its 'Panel3BreakupMultiple'";
  }
  for (const std::string& digits :
       Panel3MultipleCount ? Panel3BreakupMultiple : List<std::string>{Panel3BreakupSingle}) {
    if (auto fault = Pages::Fault(digits, Panel3Btns.Count()); !fault.empty()) return fault;
  }
  return Pages::Fault(Panel2Breakup, 9);
}

void DressupManagerNew::OnFirstFrame() {
  // Has to come before StartDressup, which would otherwise restore the old choices first.
  if (ResetAll) Prefs::DeleteAll();
  Active({Panel2, Panel3}, false);
  if (DefaultStart) StartDressup();
}

void DressupManagerNew::StartDressup() {
  if (!isFakeDressup) {
    BuildPartPanel();
    Panel2->SetActive(true);
    // Restored choices do not count here: every part starts undressed, and needs a drop before
    // EndDragButton can finish.
    CheckEnd.assign(ModelParts.size(), false);
  }
  if (SaveSpriteMode) RestoreChoices();
}

void DressupManagerNew::RestoreChoices() {
  for (int part = 0; part < ModelParts.Count(); ++part) {
    const int item = Prefs::GetInt(ChoiceKey(part), -1);
    // A part without a saved choice reads -1, which is no index, so it keeps the sprite it has.
    if (!ModelPartsSpr.HasIndex(item)) continue;
    SetSprite(ModelParts[part], ModelPartsSpr[item], 100, true);
    DressCompanions(part, item);
  }
}

void DressupManagerNew::BuildPartPanel() {
  // Starts after the buttons that already exist, so a second StartDressup adds no copies.
  for (int i = Panel2Btns.Count(); i < Panel2BtnSpr.Count(); ++i) {
    const ObjectRef button = ChangSprite(Panel2Btn->Clone(Panel2Btn->Parent()), Panel2BtnSpr[i]);
    button->SetLocalScale(1);
    button->name = fmt::format("PartBtn-{}", i);
    Panel2Btns.push_back(button);
  }
  partPages = Pages(Panel2Breakup);
  ShowPartPage();
}

void DressupManagerNew::Panel2BtnPrevNext(int n) {
  partPages.Turn(n == 1);
  ShowPartPage();
}

void DressupManagerNew::ShowPartPage() {
  const int first = partPages.Start();
  // With a start of 4 and a size of 4, buttons 4 to 7 show and the rest are hidden.
  for (int i = 0; i < Panel2Btns.Count(); ++i) Panel2Btns[i]->SetActive(i >= first && i < first + partPages.Size());
  partPages.ShowButtons(Panel2PrevNextBtns[0], Panel2PrevNextBtns[1]);
}

void DressupManagerNew::Panel2ButtonClick(ObjectRef partButton) {
  CurPartID = IdAfterDash(partButton).value();
  Panel3->SetActive(true);
  // Clears the indices of the previous part, which slots beyond the new page's size would
  // otherwise keep.
  for (const ObjectRef& button : Panel3Btns) button->name = "Buttons";
  itemPages = Pages(Panel3MultipleCount ? Panel3BreakupMultiple[CurPartID] : Panel3BreakupSingle);
  ShowItemPage();
}

void DressupManagerNew::Panel3BtnPrevNext(int n) {
  itemPages.Turn(n == 1);
  ShowItemPage();
}

void DressupManagerNew::ShowItemPage() {
  itemPages.ShowButtons(Panel3PrevNextBtns[0], Panel3PrevNextBtns[1]);
  // With 8 items for each part, part 2 on its second page (Current() is 1) starts at 8 * 2 + 1 * 4
  // = 20, so slot 3 shows item 23.
  const int first = Panel3CountSingle * CurPartID + itemPages.Current() * (Panel3CountSingle / 2);
  for (int i = 0; i < Panel3Btns.Count(); ++i) {
    if (i < itemPages.Size()) {
      SetSprite(Panel3Btns[i], ModelPartsSpr[first + i], 100, true)->name = std::to_string(first + i);
    } else {
      Panel3Btns[i]->SetActive(false);
    }
  }
  if (isRewardAvailable) CheckRewardLocks();
}

void DressupManagerNew::BeginDragButton(ObjectRef itemButton) {
  CurDragIndex = IdOf(itemButton).value();
  SetPosition(RunObj, itemButton);
  // The top list is read with the same overall item index as the others, not from 0 for this part:
  // with 8 items for each part, part 4 begins at 32.
  const bool top = CurPartID == kTopPart && LevelName != "Grill Dressup";
  SetSprite(RunObj, (top ? ExtraTopPartsSpr1 : panel3partsSprs)[CurDragIndex], 100, true);
  // Set on every drag because all parts share RunObj; the half size would otherwise stay for the
  // next part.
  const float scale = CurPartID == kHalfSizePart ? 0.5F : 1;
  SetScale(RunObj, scale, scale, 1);
}

void DressupManagerNew::OnDrag() { getMousePosition(RunObj); }

void DressupManagerNew::EndDragButton() {
  // The distance has to be strictly less: with a HitValue of 2, a drop at 1.9 dresses the part and
  // one at 2.0 does not.
  if (getDistance(RunObj, ModelParts[CurPartID]) < static_cast<float>(HitValue)) Dress();
  RunObj->SetActive(false);
  if (CheckEnd.Contains(false)) return;
  RwdP->Play();
  PlayIfSet(Happysnd);
  Active({DoneBtn, Morebtn}, true);
}

void DressupManagerNew::Dress() {
  CheckEnd[CurPartID] = true;
  DropSnd->Play();
  SetSprite(ModelParts[CurPartID], panel3partsSprs[CurDragIndex], 100, true);
  DressCompanions(CurPartID, CurDragIndex);
  // The key joins LevelName and the part, as in "Dress3DRESSUP", so a screen that restores these
  // choices needs the same LevelName.
  if (SaveSpriteMode) Prefs::SetInt(ChoiceKey(CurPartID), CurDragIndex);
}

void DressupManagerNew::DressCompanions(int part, int item) {
  if (!HavingExtraParts) return;
  for (const auto* images :
       {&ExtraModelParts1, &ExtraModelParts2, &ExtraModelParts3, &ExtraModelParts4, &ExtraModelParts5}) {
    // The lists are told apart by address. An empty image entry, or an item beyond the sprite
    // list, leaves that companion as it was.
    const List<SpriteRef>& sprites = images == &ExtraModelParts1 ? ExtraPartsSpr1 : ModelPartsSpr;
    if (images->HasIndex(part) && (*images)[part] && sprites.HasIndex(item)) {
      SetSprite((*images)[part], sprites[item], 100, true);
    }
  }
}

void DressupManagerNew::LevelFinished1() {
  Active({DoneBtn, Panel2, Panel3}, false);
  NextBtn->SetActive(true);
}

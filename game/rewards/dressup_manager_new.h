// The paged dress-up screen: it makes its own part buttons, drags a proxy, and can remember the child's choices.
//
// Part p's items start at p * Panel3CountSingle in the sprite lists, and each page half of that further on.
#pragma once

#include "engine/animation/particles.h"
#include "game/rewards/dressup_guide.h"
#include "game/rewards/pages.h"
#include "game/rewards/panel_lock_keeper.h"

class DressupManagerNew : public PanelLockKeeper, public DressupProgress {
 public:
  static void Describe(Schema<DressupManagerNew>& schema);
  DressupManagerNew() { LevelName = "Dress"; }

  void StartDressup();
  void Panel2ButtonClick(ObjectRef partButton);
  /// 0 turns back and 1 forward.
  void Panel2BtnPrevNext(int n);
  void Panel3BtnPrevNext(int n);

  void BeginDragButton(ObjectRef itemButton);
  void OnDrag();
  void EndDragButton();
  void LevelFinished1();

  int OpenPart() const override { return Panel3->IsActive() ? CurPartID : -1; }
  bool IsDressed(int part) const override { return CheckEnd.HasIndex(part) && CheckEnd[part]; }

 private:
  void OnFirstFrame() override;
  const List<ObjectRef>& ItemButtons() const override { return Panel3Btns; }
  const ObjectRef& ItemPanel() const override { return Panel3; }
  std::string Fault() const;

  void BuildPartPanel();
  void ShowPartPage();
  void ShowItemPage();
  void RestoreChoices();
  void Dress();
  void DressCompanions(int part, int item);
  std::string ChoiceKey(int part) const { return fmt::format("{}{}DRESSUP", LevelName, part); }

  Sound DropSnd, Happysnd;
  ObjectRef DoneBtn, Morebtn, NextBtn;
  Ref<engine::Particles> RwdP;
  bool DefaultStart = true;
  bool isFakeDressup = false;   ///< No panels: it only restores the saved choices.
  bool SaveSpriteMode = false;  ///< Saves each choice, and restores it from `ModelPartsSpr`.
  bool ResetAll = false;        ///< Deletes every preference of the app.

  // The part panel
  ObjectRef Panel2;
  ObjectRef Panel2Btn;  ///< Copied for each of the sprites, beside itself.
  List<SpriteRef> Panel2BtnSpr;
  std::string Panel2Breakup = "44";
  List<ObjectRef> Panel2PrevNextBtns = List<ObjectRef>(2);

  // The item panel
  ObjectRef Panel3;
  List<ObjectRef> Panel3Btns;
  int Panel3CountSingle = 8;
  std::string Panel3BreakupSingle = "44";
  bool Panel3MultipleCount = false;  ///< Each part has pages of its own.
  List<std::string> Panel3BreakupMultiple;
  List<ObjectRef> Panel3PrevNextBtns = List<ObjectRef>(2);

  // The model
  List<ObjectRef> ModelParts;
  ObjectRef RunObj;
  int HitValue = 2;
  List<SpriteRef> ModelPartsSpr;      ///< By item, on its button.
  List<SpriteRef> panel3partsSprs;    ///< By item, in the hand and on the model.
  List<SpriteRef> ExtraTopPartsSpr1;  ///< In the hand for part 4, except in "Grill Dressup".

  // Companion images by part, which follow its choice. The first list has sprites of its own.
  bool HavingExtraParts = false;
  List<ObjectRef> ExtraModelParts1, ExtraModelParts2, ExtraModelParts3, ExtraModelParts4, ExtraModelParts5;
  List<SpriteRef> ExtraPartsSpr1;

  // Scenes may set these; they have no effect.
  List<ObjectRef> FillColorParts;
  int tempId = 0;

  List<ObjectRef> Panel2Btns;
  Pages partPages, itemPages;
  List<bool> CheckEnd;
  int CurPartID = 0, CurDragIndex = 0;
};

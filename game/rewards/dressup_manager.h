// A dress-up screen: a category panel (2) chooses a part of the model, and an item panel (3) offers what it can wear.
//
// The item panel is paged or scrolls; a scene gives the objects of the layout that it uses. Each slot carries an
// ObjManager, and is named by its item's index in the sprite lists. Panels may have animators with "In" and "Out", or
// "Pane3Anim" for the scrolling item panel.
#pragma once

#include "engine/ui/slider.h"
#include "game/kit/common_manager.h"
#include "game/rewards/dressup_guide.h"
#include "game/rewards/item_lock_keeper.h"
#include "game/rewards/pages.h"

class DressupManager : public ItemLockKeeper, public DressupProgress {
 public:
  static void Describe(Schema<DressupManager>& schema);

  // The panels
  void StartDressup() { ShowPanel2(); }
  void ShowPanel2();
  /// A part, or -1 for the next page and -2 for the one before.
  void ShowPanel3Props(int partID);
  void ShowPanel2Group(int n);
  /// Jumps to the top of the list (0) or to its end.
  void ShowPanel2Content(int n) { JumpTo(n == 0, panel2Content, 500, p2BtnUp, p2BtnDown); }
  void ShowPanel3Content(int n) { JumpTo(n == 0, panel3Content, 470, p3BtnUpS, p3BtnDownS); }
  void Scroll2(Ref<engine::ScrollBar> bar) { TrackScroll(bar->Value(), p2BtnUp, p2BtnDown); }
  void Scroll3(Ref<engine::ScrollBar> bar) { TrackScroll(bar->Value(), p3BtnUpS, p3BtnDownS); }
  void HidePanels();

  // Items, and the copies that were stamped on the model
  void OnClick(ObjectRef button);
  void BeginDrag(ObjectRef button) { OnClick(button); }
  void OnDrag();
  void EndDrag();
  void BeginDragDublicateObj(ObjectRef copy) { curObj.Take(copy); }
  void OnDragDublicateObj() { curObj.Follow(); }
  void EndDragDublicateObj();

  void UnlockReward(ObjectRef lock);
  void InitiateVideoAds();
  void LevelFinished();
  void LevelFinished1();

  int OpenPart() const override { return curPartID; }
  bool IsDressed(int part) const override { return isPartsCompleted.HasIndex(part) && isPartsCompleted[part]; }

 private:
  void OnFirstFrame() override;
  void Unlock(const ObjectRef& lock) override;
  std::string Fault() const;

  const ObjectRef& SlotParent() const { return isScrollAvailable ? panel3Content : Panel3PropsParent; }
  /// The table that carries the choices of `levelMode` from scene to scene; null when it has none.
  CommonManager::DressTable* SharedSprites() const;
  void FillPage();
  void StackSlots();
  void LayLocks();
  void SlidePanelsOut();
  void JumpTo(bool top, const ObjectRef& content, float endY, const ObjectRef& up, const ObjectRef& down);
  void TrackScroll(float value, const ObjectRef& up, const ObjectRef& down) const;
  void EnableScroll() { scrollable = true; }

  void Stamp();
  void Dress(int item);
  void Reveal(const ObjectRef& place);
  void CompletePart();
  void FillUpdate(float amount);
  void HideDummy();

  Sound btnSnd, revealSnd, finishSnd, Dropsnd;
  ObjectRef nextBtn, moreBtn, doneBtn, hAd;
  SceneEvent OnComplete;
  List<SceneEvent> bgMove;  ///< Empty, or one for each part: raised when it is chosen.
  bool defaultStart = false;
  bool isLastHide = false;          ///< Hides its own object at the end.
  bool isAdditionlDressup = false;  ///< One drop is enough to go on.

  // The model
  List<ObjectRef> modelParts;
  List<ObjectRef> modelPartsDummy;  ///< A part that has one fills in over it. Entries may be empty.
  List<int> dressPartIds;           ///< Parts that do not pop.
  float hitValue = 0;
  List<SpriteRef> modelPropsSpr, panel3PropsSpr;  ///< By item: on the model, and on its button if that differs.
  List<int> nonDragableIds;

  // The paged layout
  ObjectRef panel2, panel2G1, panel2G2, panel3, Panel3PropsParent, p3BtnUp, p3BtnDown;
  int panel3PropsCount = 0;    ///< The items reserved for each part.
  List<std::string> p3Groups;  ///< Each part's pages.
  List<float> propsGaps;
  List<int> IndividualPropSize;  ///< By part: its buttons' size, in percent.
  bool AutoButtonPosition = false;
  int tempIndx = 0;  ///< The first slot that is used.

  // The scrolling layout
  bool isScrollAvailable = false;
  ObjectRef panel2S, panel2Content, p2BtnUp, p2BtnDown, panel3S, panel3Content, p3BtnUpS, p3BtnDownS;

  // Carrying choices to other scenes
  bool isSpriteSetMode = false, isSpriteGetMode = false;
  List<Ref<engine::Image>> modelPartImgs;

  // One part can take copies of `extra`, and one can recolour it.
  ObjectRef extra;
  bool isRuntimeObjCreateMode = false, isEyeClrChangeMode = false;
  int runtimeObjPartId = 0, eyeChangPartId = 0;
  float runObjHitVal = 0;
  List<Color> eyeClrs;

  // Locks
  bool isRewardAvailable = false;
  Ref<RewardDressup> rewdCoin;
  ObjectRef videoAdObj;
  Vec2 rewardBtnOffset{0, 0};  ///< In world units.

  // Scenes may set these; they have no effect.
  ObjectRef model, settingsMngr;
  bool isPartsHideMode = false, isruntimePropSprChangeMode = false;
  List<int> fillPartIds;
  int charId = 0;

  List<Ref<ObjManager>> slots;
  Pages pages;
  int curPartID = -1, curItemCount = 0;
  int fillingPart = 0;  ///< Not the current one, which can change while it fills.
  List<bool> isPartsCompleted;
  HeldItem curObj;
  Ref<ObjManager> curObjMngr;
  bool scrollable = false;
};

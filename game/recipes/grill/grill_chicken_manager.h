// The grilled chicken in six stages: eight ingredients, the mixer, the gravy, scoring, dipping, and the grill pan.
//
// The scene names the two pieces "C1" and "C2", the knife "Knife" and the brush "Brush". Its own buttons start the
// gravy (HandShowAgain), the scoring (KnifeShow) and the pan (ShowArrow).
#pragma once

#include "game/recipes/recipe_step.h"

class GrillChickenManager : public RecipeStep {
 public:
  static void Describe(Schema<GrillChickenManager>& schema);

  // The ingredients and the mixer.
  void BeginDrag(const ObjectRef& obj);
  void EndDrag();
  void BtnClk();

  // The gravy.
  void HandShowAgain();
  void EndDragItems();

  // Scoring and dipping.
  void KnifeShow();
  void KnifeOnDrag();
  void knifeEndDrag();
  void EndDragChic();

  // The pan.
  void ShowArrow() { ArrowNew->SetActive(true); }
  void OnOff();
  void ChickenOnDrag();
  void ChickenEndDrag();

 private:
  static constexpr int kPieces = 2;

  void OnFirstFrame() override;
  void Offer(const ObjectRef& item, const ObjectRef& target) const;
  void Take(const ObjectRef& obj);
  void Follow() { held.Follow(); }
  void OfferPanItem() const;

  void NextObjShow();
  void ArrowShow();
  void DonShow();
  void ChickenSpriteCange();
  void CookingTimeOver();

  List<Sound> sounds;  ///< Pouring, (unused), grilling, a press or a dip, the knife, the mixer.
  ObjectRef Hand;
  List<ObjectRef> TableObjs;  ///< The eight ingredients, the gravy and the knife.

  List<ObjectRef> MixAnim;
  List<ObjectRef> DragObj;  ///< What is dragged in an ingredient's place, or none.
  List<int> AnimTime;
  ObjectRef Mixobj, MixBtn, Arrow, DoneBtn;
  ObjectRef MixObjs;  ///< Its animator, disabled at first, runs while the mixer does.
  int count = 0;      ///< The ingredient on offer.
  bool isOn = false;

  ObjectRef Bowl, BowlAnim, GravyDone;
  ObjectRef Gravy;  ///< Grows to scale 1.

  List<ObjectRef> CutChick, KnifeAnim, PlateItem;
  List<SpriteRef> chickSprs;  ///< With one, two and three cuts; dipped.
  ObjectRef DipBowl, DoneBtn3;
  int curcount = 0;  ///< The piece being scored, and later the one being dipped.
  int chiccnt = 0;   ///< The cuts in it so far.

  List<ObjectRef> ChicksObj, FryObjs;
  List<SpriteRef> FrySprs;  ///< Brushed, grilled.
  List<SpriteRef> PanSprs;  ///< On, done.
  ObjectRef Pan, ArrowNew, Brush, BoilPart, DoneBtn4;
  int CurId = 0;      ///< The pieces in the pan,
  int a = 0;          ///< how many of them are brushed,
  List<bool> isCook;  ///< and which.
  bool IsOnn = false, IsCookOver = false;
};

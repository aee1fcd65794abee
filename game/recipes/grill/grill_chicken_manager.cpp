/*
 * Plays a recipe in four parts: mixing ingredients, pouring gravy, cutting and dipping pieces, and
 * cooking them in a pan. Offer enables the item whose turn it is, Take and Follow carry it in the
 * shared `held`, and the part's own end handler checks the drop and leads to the next Offer,
 * directly or through a delayed call. Counters such as `count`, `curcount` and `CurId` hold the
 * progress of each part.
 */
#include "game/recipes/grill/grill_chicken_manager.h"

using namespace ExtensionMethods;

namespace {

// `TableObjs` holds the ingredients at 0 to 7, then the gravy and the knife.
constexpr int kIngredients = 8, kGravy = 8, kKnife = 9;
constexpr int kPourSound = 0, kGrillSound = 2, kPressSound = 3, kKnifeSound = 4, kMixerSound = 5;
constexpr int kCuts = 3, kDippedSprite = 3;
constexpr float kReach = 2, kBowlReach = 3;
constexpr std::string_view kDippedName = "Dip-1";

void Show(const ObjectRef& object, const SpriteRef& sprite) { SetSprite(object, sprite, 100, true); }

}  // namespace

void GrillChickenManager::Describe(Schema<GrillChickenManager>& schema) {
  schema.Required(MEMBER(Hand), MEMBER(Arrow), MEMBER(Mixobj), MEMBER(MixBtn), MEMBER(MixObjs), MEMBER(DoneBtn))
      .Required(MEMBER(Bowl), MEMBER(BowlAnim), MEMBER(Gravy), MEMBER(GravyDone), MEMBER(DipBowl), MEMBER(DoneBtn3))
      .Required(MEMBER(ArrowNew), MEMBER(Pan), MEMBER(Brush), MEMBER(BoilPart), MEMBER(DoneBtn4))
      .AtLeast(kMixerSound + 1, MEMBER(sounds))
      .AtLeast(kKnife + 1, MEMBER(TableObjs))
      .AtLeast(kIngredients, MEMBER(MixAnim), MEMBER(DragObj), MEMBER(AnimTime))
      .AtLeast(kPieces, MEMBER(CutChick), MEMBER(KnifeAnim), MEMBER(PlateItem), MEMBER(ChicksObj), MEMBER(FryObjs))
      .AtLeast(kDippedSprite + 1, MEMBER(chickSprs))
      .AtLeast(2, MEMBER(FrySprs), MEMBER(PanSprs))
      .Methods(MEMBER(BeginDrag), MEMBER_AS("onDrag", Follow), MEMBER(EndDrag), MEMBER(BtnClk))
      .Methods(MEMBER(HandShowAgain), MEMBER_AS("BeginDragItems", Take), MEMBER_AS("OnDragItem", Follow),
               MEMBER(EndDragItems))
      .Methods(MEMBER(KnifeShow), MEMBER_AS("knifeBeginDrag", Take), MEMBER(KnifeOnDrag), MEMBER(knifeEndDrag),
               MEMBER(EndDragChic))
      .Methods(MEMBER(ShowArrow), MEMBER(OnOff), MEMBER_AS("ChickenbeginDrag", Take), MEMBER(ChickenOnDrag),
               MEMBER(ChickenEndDrag))
      .Methods(MEMBER(NextObjShow), MEMBER(ArrowShow), MEMBER(DonShow), MEMBER(ChickenSpriteCange),
               MEMBER(CookingTimeOver));
}

void GrillChickenManager::OnFirstFrame() {
  isCook.assign(kPieces, false);
  // All items start disabled and are enabled by Offer in turn, which keeps the recipe in order.
  for (const Objects& items : {ChicksObj, FryObjs, CutChick, TableObjs, Objects{Brush, MixBtn}})
    EnableDrag(items, false);
  Offer(TableObjs[count], Mixobj);
}

void GrillChickenManager::Offer(const ObjectRef& item, const ObjectRef& target) const {
  EnableDrag(item, true);
  arrowhandAnim(Hand, item, target, 1);
}

void GrillChickenManager::Take(const ObjectRef& obj) {
  HideHand(Hand);
  held.Take(obj);
}

void GrillChickenManager::BeginDrag(const ObjectRef& obj) {
  // When `DragObj[count]` is set, it is shown and carried instead of the table item that was
  // grabbed.
  ShowIfSet(DragObj[count]);
  Take(DragObj[count] ? DragObj[count] : obj);
}

void GrillChickenManager::EndDrag() {
  if (held.IsWithin(kReach, Mixobj)) {
    held->SetActive(false);
    MixAnim[count]->SetActive(true);
    // Drops 0 to 6 schedule the next ingredient. Drop 7 is the last and goes straight on to the
    // mixer's button.
    if (count < kIngredients - 1) {
      // An ingredient with a stand-in stays on the table; a second helping of it would count as the next one.
      EnableDrag(TableObjs[count], false);
      sounds[kPourSound]->Play();
      CallLater("NextObjShow", static_cast<float>(AnimTime[count]));
    } else {
      // This hides the gravy and the knife too, so HandShowAgain and KnifeShow must activate
      // theirs.
      Active(TableObjs, false);
      ArrowShow();
    }
  }
  held.PutBack();
}

void GrillChickenManager::NextObjShow() {
  sounds[kPourSound]->Stop();
  // `held` still refers to the ingredient that EndDrag hid, as the next one isn't offered until
  // below.
  held->SetActive(true);
  MixAnim[count]->SetActive(false);
  Offer(TableObjs[++count], Mixobj);
}

void GrillChickenManager::BtnClk() {
  EnableDrag(MixBtn, false);
  Arrow->SetActive(false);
  // `isOn` is still the old state here, so the first press starts the animations and the second
  // stops them.
  EnableAnimation(MixObjs, !isOn);
  if (isOn) {
    sounds[kMixerSound]->Stop();
    DoneBtn->SetActive(true);
    return;
  }
  isOn = true;
  sounds[kPressSound]->Play();
  sounds[kMixerSound]->Play();
  CallLater("ArrowShow", 2);
}

void GrillChickenManager::ArrowShow() {
  EnableDrag(MixBtn, true);
  Arrow->SetActive(true);
}

void GrillChickenManager::HandShowAgain() {
  TableObjs[kGravy]->SetActive(true);
  Offer(TableObjs[kGravy], Bowl);
}

void GrillChickenManager::EndDragItems() {
  if (!held.IsWithin(kBowlReach, Bowl)) return;
  held->SetActive(false);
  sounds[kPourSound]->Play();
  BowlAnim->SetActive(true);
  // The growing gravy doubles as the timer for DonShow, which ends the pouring.
  scaleTo(Gravy, 1, 1, 1, 2, Owner(), "DonShow");
}

void GrillChickenManager::DonShow() {
  sounds[kPourSound]->Stop();
  BowlAnim->SetActive(false);
  GravyDone->SetActive(true);
}

void GrillChickenManager::KnifeShow() {
  TableObjs[kKnife]->SetActive(true);
  Offer(TableObjs[kKnife], CutChick[curcount]);
}

void GrillChickenManager::KnifeOnDrag() {
  held.Follow();
  if ((held->name != "C1" && held->name != "C2") || !held.IsWithin(kReach, DipBowl)) return;
  sounds[kPressSound]->Play();
  Show(held.Item(), chickSprs[kDippedSprite]);
  // The new name marks the piece as dipped: it keeps the test above from passing again during the
  // same drag, and EndDragChic accepts a piece by it.
  held->name = kDippedName;
}

void GrillChickenManager::knifeEndDrag() {
  if (held->name == "Knife" && held.IsWithin(kReach, CutChick[curcount])) {
    held->SetActive(false);
    sounds[kKnifeSound]->Play();
    KnifeAnim[curcount]->SetActive(true);
    CallLater("ChickenSpriteCange", 0.2F);
  }
  held.PutBack();
}

void GrillChickenManager::ChickenSpriteCange() {
  // Calls 1 to 3 show sprites 0, 1 and 2. Call 4 finds `chiccnt` at 3, ends the cut and resets it
  // for the next piece.
  if (chiccnt < kCuts) {
    Show(CutChick[curcount], chickSprs[chiccnt++]);
    CallLater("ChickenSpriteCange", 0.3F);
    return;
  }
  sounds[kKnifeSound]->Stop();
  KnifeAnim[curcount]->SetActive(false);
  chiccnt = 0;
  if (++curcount < kPieces) {
    KnifeShow();
  } else {
    // All pieces are cut, so the same counter starts again for dipping.
    curcount = 0;
    Offer(CutChick[curcount], DipBowl);
  }
}

void GrillChickenManager::EndDragChic() {
  sounds[kPressSound]->Stop();
  if (held->name != kDippedName) {
    held.PutBack();
    return;
  }
  held->SetActive(false);
  PlateItem[curcount]->SetActive(true);
  if (++curcount < kPieces) {
    Offer(CutChick[curcount], DipBowl);
  } else {
    DoneBtn3->SetActive(true);
  }
}

void GrillChickenManager::OnOff() {
  ArrowNew->SetActive(false);
  if (!IsOnn) {
    IsOnn = true;
    sounds[kPressSound]->Play();
    Show(Pan, PanSprs[0]);
    OfferPanItem();
  } else if (IsCookOver) {
    IsCookOver = false;
    sounds[kPressSound]->Play();
    Show(Pan, PanSprs[1]);
    DoneBtn4->SetActive(true);
  }
}

void GrillChickenManager::OfferPanItem() const {
  if (CurId < kPieces) {
    Offer(ChicksObj[CurId], FryObjs[CurId]);
  } else {
    Offer(Brush, FryObjs[1]);
  }
}

void GrillChickenManager::ChickenEndDrag() {
  // The name is tested first: when the brush is dragged, `CurId` has reached `kPieces` and no
  // longer indexes a piece.
  if (held->name != "Brush" && held.IsWithin(kReach, FryObjs[CurId])) {
    held->SetActive(false);
    FryObjs[CurId++]->SetActive(true);
    OfferPanItem();
  }
  held.PutBack();
}

void GrillChickenManager::ChickenOnDrag() {
  held.Follow();
  if (held->name != "Brush") return;
  for (int i = 0; i < kPieces; ++i) {
    // Skipping brushed pieces makes `a` count each one once, so cooking starts a single time, with
    // the last piece.
    if (isCook[i] || !held.IsWithin(kReach, FryObjs[i])) continue;
    isCook[i] = true;
    Show(FryObjs[i], FrySprs[0]);
    if (++a < kPieces) continue;
    sounds[kGrillSound]->Play();
    Brush->SetActive(false);
    BoilPart->SetActive(true);
    CallLater("CookingTimeOver", 5);
  }
}

void GrillChickenManager::CookingTimeOver() {
  sounds[kGrillSound]->Stop();
  SetSprite(FryObjs, FrySprs[1], 100, true);
  BoilPart->SetActive(false);
  ShowArrow();
  IsCookOver = true;
}

/*
 * Combines drag handlers with fades that OnFrame advances. A dropped ingredient sets its
 * `PlayAnimOn` flag, OnFrame fades its layer in, and OnPoured then offers the second ingredient or
 * schedules StartFry. That lets OnFrame fade in the fried layer, after which OnFried offers the
 * spoon. `CurrId` must outlive the drag, because OnFrame uses it to find the layer to advance.
 */
#include "game/recipes/frying/fry_meat.h"

using namespace ExtensionMethods;

namespace {

constexpr int kSpoon = 2;
constexpr float kDropRadius = 2;
constexpr float kScoopRadius = 1;

/// One frame of a layer's fade; true when that has made it opaque.
bool FadeInStep(const ObjectRef& layer) {
  // From 0 a layer needs about 95 frames: it gains 0.01 in each and jumps to 1 once past 0.95.
  const float alpha = getAlpha(layer) + 0.01F;
  const bool done = alpha > 0.95F;
  setAlpha(layer, done ? 1 : alpha);
  return done;
}

}  // namespace

void FryMeat::Describe(Schema<FryMeat>& schema) {
  schema
      .Required(MEMBER(HandAnim), MEMBER(BowlHit), MEMBER(FinalMeat), MEMBER(Loader), MEMBER(LoaderBar),
                MEMBER(NextArrow), MEMBER(MeatFryFinal), MEMBER(EmptySpoon))
      .AtLeast(2, MEMBER(AnimArrr), MEMBER(PlayAnimOn))
      .AtLeast(3, MEMBER(PropsArr), MEMBER(VisibleArr))
      .AtLeast(5, MEMBER(GameSnd))
      .Methods(MEMBER(OnBeginDrag), MEMBER(OnDrag), MEMBER(OnEndDrag), MEMBER(StartFry));
}

void FryMeat::OnFirstFrame() { arrowhandAnim(HandAnim, PropsArr[0], BowlHit, 1); }

void FryMeat::OnBeginDrag(ObjectRef obj) {
  held = {};
  const std::optional<int> id = IdOf(obj);
  if (!id) return;
  HideHand(HandAnim);
  hintedFrom.reset();
  CurrId = *id;
  held.Take(obj);
}

void FryMeat::OnDrag() {
  if (!held) return;
  held.Follow();
  if (CurrId != kSpoon || !held.IsWithinOnPlane(kScoopRadius, BowlHit)) return;
  GameSnd[1]->Play();
  SetSprite(held.Item(), MeatFryFinal, 100, true);
  // The meat is now on the spoon, so the second ingredient's layer and the fried one vanish from
  // the pan.
  setAlpha({VisibleArr[1], VisibleArr[2]}, 0);
}

void FryMeat::OnEndDrag() {
  if (!held) return;
  if (HoldsIngredient() && held.IsWithinOnPlane(kDropRadius, BowlHit)) {
    PlayAnimOn[CurrId] = true;
    held->SetActive(false);
    AnimArrr[CurrId]->SetActive(true);
    PourSound()->Play();
  } else if (CurrId == kSpoon && OnSpoonMeat && held.IsWithinOnPlane(kDropRadius, FinalMeat)) {
    HideHand(HandAnim);
    GameSnd[1]->Play();
    FinalMeat->SetActive(true);
    SetSprite(held.Item(), EmptySpoon, 100, true);
    EnableDrag(held.Item(), false);
    // The visible arrow also ends the hints, as OnFrame calls HintAtPlate only while it is
    // inactive.
    NextArrow->SetActive(true);
  }
  held.PutBack();
}

void FryMeat::OnFrame() {
  if (HoldsIngredient() && PlayAnimOn[CurrId]) {
    if (FadeInStep(VisibleArr[CurrId])) OnPoured();
  } else if (CurrId == kSpoon && !NextArrow->IsActive()) {
    HintAtPlate();
  }
  if (StartFryOn && FadeInStep(VisibleArr[2])) OnFried();
}

void FryMeat::Offer(int prop, const ObjectRef& target) {
  EnableDrag(PropsArr[prop], true);
  arrowhandAnim(HandAnim, PropsArr[prop], target, 1);
}

void FryMeat::OnPoured() {
  const ObjectRef& prop = PropsArr[CurrId];
  // The drop hid this prop. It returns, but can't be poured twice.
  prop->SetActive(true);
  EnableDrag(prop, false);
  PlayAnimOn[CurrId] = false;
  AnimArrr[CurrId]->SetActive(false);
  PourSound()->Stop();
  if (CurrId == 0) return Offer(1, BowlHit);

  Loader->SetActive(true);
  scaleTo(LoaderBar, 1, 1, 1, 4);
  CallLater("StartFry", 3);
  GameSnd[4]->Play();
  if (prop->ChildCount() > 0) prop->Children()[0]->SetActive(false);
}

void FryMeat::OnFried() {
  GameSnd[4]->Stop();
  Loader->SetActive(false);
  StartFryOn = false;
  OnSpoonMeat = true;
  Offer(kSpoon, BowlHit);
}

void FryMeat::HintAtPlate() {
  // The hint follows the spoon. Started afresh while the spoon lies still, the hand would never leave it.
  const Vec3 spoon = PropsArr[kSpoon]->Position();
  // The exchange stores the new position and returns the old one, so a resting spoon starts the
  // hint once. After a reset the empty optional differs from any position, so the next call starts
  // it again.
  if (std::exchange(hintedFrom, spoon) != spoon) Offer(kSpoon, FinalMeat);
}

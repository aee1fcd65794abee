/*
 * Runs the beef's preparation as a chain in which each prop but the last, once its work is done,
 * can no longer be dragged and hands over to the next. A drop near the plate goes to Use, which
 * finishes the meat at once, starts a timed cut for the knife or a timed mix for the mixer, and
 * for a seasoning raises a flag that OnFrame works off. VisibleCutObj and ViewFinalMix are called
 * later by name, and both are registered in Describe.
 */
#include "game/recipes/beef/beef_fry.h"

#include "game/shell/ad_hooks.h"

using namespace ExtensionMethods;

namespace {

// Eight cuts pass through nine looks of the meat, MeatPieceArr[0] to [8], and three more
// animations follow those of the cuts, so Describe asks for 9 and 11 entries.
constexpr int kCuts = 8;
constexpr float kDropRadius = 2;
constexpr int kMeatSound = 0, kSprinkleSound = 2, kCutSound = 3, kMixSound = 4;

}  // namespace

void BeefFry::Describe(Schema<BeefFry>& schema) {
  schema
      .Required(MEMBER(HandAnim), MEMBER(PlateHit), MEMBER(KnifeObj), MEMBER(SaltObj), MEMBER(PowderObj),
                MEMBER(FinalPart), MEMBER(FinalOutPut), MEMBER(ArrowAnim))
      .AtLeast(1, MEMBER(VisibleArr))
      .AtLeast(5, MEMBER(GameSnd), MEMBER(PropsArr))
      .AtLeast(kCuts + 1, MEMBER(MeatPieceArr))
      .AtLeast(kCuts + 3, MEMBER(AnimArrr))
      .Methods(MEMBER(OnBeginDrag), MEMBER(OnDrag), MEMBER(OnEndDrag), MEMBER(VisibleCutObj), MEMBER(ViewFinalMix));
}

void BeefFry::OnFirstFrame() { arrowhandAnim(HandAnim, PropsArr[kMeat], PlateHit, 1); }

void BeefFry::OnBeginDrag(ObjectRef obj) {
  held = {};
  const std::optional<int> id = IdOf(obj);
  if (!id) return;
  HideHand(HandAnim);
  CurrId = *id;
  held.Take(obj);
}

void BeefFry::OnDrag() {
  if (held) held.Follow();
}

void BeefFry::OnEndDrag() {
  if (!held) return;
  // Measured before PutBack, while the prop is still where it was dropped.
  const bool placed = held.IsWithinOnPlane(kDropRadius, PlateHit);
  held.PutBack();
  if (placed) Use(CurrId);
}

void BeefFry::Use(int prop) {
  switch (prop) {
    case kMeat:
      GameSnd[kMeatSound]->Play();
      MoveOnFrom(kMeat);
      VisibleArr[0]->SetActive(true);
      held->SetActive(false);
      // The meat must not reach the lines after the switch: AnimationOf(kMeat) would be index 8 +
      // 0 - 2 = 6, which is a cut.
      return;
    case kKnife: return StartCut();
    case kSalt:
    case kPowder:
      GameSnd[kSprinkleSound]->Play();
      (prop == kSalt ? SaltOn : PowderOn) = true;
      break;
    case kMixer:
      GameSnd[kMixSound]->Play();
      FinalPart->SetActive(true);
      CallLater("ViewFinalMix", 2);
      break;
    default: return;
  }
  // The salt, powder and mixer are hidden while their animation plays; Sprinkle or ViewFinalMix
  // shows them again.
  held->SetActive(false);
  AnimationOf(prop)->SetActive(true);
}

void BeefFry::StartCut() {
  // Where `KnifeObj` is only its picture, the knife can be dropped again during a cut, or be held through the last.
  if (isCutting || MeatCutCount == kCuts) return;
  // Stays set until VisibleCutObj runs a second later, so MeatCutCount cannot change while the
  // animation it indexes is showing.
  isCutting = true;
  KnifeObj->SetActive(false);
  GameSnd[kCutSound]->Play();
  AnimArrr[MeatCutCount]->SetActive(true);
  CallLater("VisibleCutObj", 1);
}

void BeefFry::VisibleCutObj() {
  isCutting = false;
  KnifeObj->SetActive(true);
  // The count still excludes this cut: the first call hides piece 0 and animation 0, then shows
  // piece 1. The eighth raises it from 7 to 8, shows the last piece and offers the salt.
  Active({MeatPieceArr[MeatCutCount], AnimArrr[MeatCutCount]}, false);
  MeatPieceArr[++MeatCutCount]->SetActive(true);
  if (MeatCutCount == kCuts) MoveOnFrom(kKnife);
  RequestInterstitial();
}

void BeefFry::OnFrame() {
  if (SaltOn) SaltOn = Sprinkle(kSalt, SaltObj);
  if (PowderOn) PowderOn = Sprinkle(kPowder, PowderObj);
}

bool BeefFry::Sprinkle(Prop prop, const ObjectRef& layer) {
  // From alpha 0 this takes about 95 frames to pass 0.95, so the duration follows the frame rate.
  setAlpha(layer, getAlpha(layer) + 0.01F);
  if (getAlpha(layer) <= 0.95F) return true;
  GameSnd[kSprinkleSound]->Stop();
  PropsArr[prop]->SetActive(true);
  AnimationOf(prop)->SetActive(false);
  MoveOnFrom(prop);
  return false;
}

void BeefFry::ViewFinalMix() {
  GameSnd[kMixSound]->Stop();
  Active({SaltObj, PowderObj, MeatPieceArr[kCuts], FinalPart, AnimationOf(kMixer)}, false);
  Active({FinalOutPut, PropsArr[kMixer], ArrowAnim}, true);
  EnableDrag(PropsArr[kMixer], false);
}

// `prop` must not be kMixer, as index 5 would lie past the five props that Describe guarantees.
void BeefFry::MoveOnFrom(Prop prop) {
  EnableDrag(PropsArr[prop], false);
  EnableDrag(PropsArr[prop + 1], true);
  arrowhandAnim(HandAnim, PropsArr[prop + 1], PlateHit, 1);
}

// The salt gives 8 + 2 - 2 = 8, the powder 9 and the mixer 10. Only these three are valid here.
const ObjectRef& BeefFry::AnimationOf(int prop) const { return AnimArrr[kCuts + prop - kSalt]; }

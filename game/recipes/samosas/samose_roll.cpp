/*
 * Makes four samosas from two rounds of dough. A round goes through dough, roller and cutter, then
 * twice through fold, filling, fold and a drag into the bowl. `cutCount` is the position in the
 * folding and also picks the picture; `samosaCount` decides whether the same dough goes on or a
 * new one is offered. All drags share `held` and `curID`, and while `curID` is empty the drag and
 * end handlers do nothing.
 */
#include "game/recipes/samosas/samose_roll.h"

#include <array>

using namespace ExtensionMethods;

namespace {

constexpr int kDough = 0, kRoller = 1, kCutter = 2, kFilling = 3;
constexpr int kSamosas = 4;
constexpr int kPieces = 11;
constexpr float kUnrolledScale = 0.4F;
/// The `cutCount` at which each fold button has done its work.
constexpr std::array kFoldEnds = {4, 6, 9, kPieces};

}  // namespace

void SamoseRoll::Describe(Schema<SamoseRoll>& schema) {
  schema
      .Required(MEMBER(pickSnd), MEMBER(Bowl), MEMBER(roller), MEMBER(doughSmall), MEMBER(doughFinal), MEMBER(RollTray),
                MEMBER(HandArrow), MEMBER(loader), MEMBER(bar), MEMBER(CutPiece), MEMBER(knifeAnim), MEMBER(masalaBowl),
                MEMBER(samosaBowl), MEMBER(arrow), MEMBER(arrow2), MEMBER(runObj), MEMBER(runObj2))
      .AtLeast(1, MEMBER(Tools))
      .AtLeast(2, MEMBER(samosa))
      .AtLeast(kFoldEnds.size(), MEMBER(cutBtn))
      .AtLeast(kSamosas, MEMBER(samosaOnBowl))
      .AtLeast(kPieces, MEMBER(cutSpr))
      .Optional(MEMBER(AD), MEMBER(nextBtn), MEMBER(moreBtn), MEMBER(rollSpeed))
      .Methods(MEMBER(beginDragObj), MEMBER(onDragObj), MEMBER(EndDragObj), MEMBER(wrapSamosa), MEMBER(beginDragSamosa),
               MEMBER(onDragSamosa), MEMBER(EndDragSamosa), MEMBER(InitLevel), MEMBER(stopKnife), MEMBER(LevelEnd));
}

void SamoseRoll::OnFirstFrame() {
  // `samosaBowl` is scaled away too, but InitLevel doesn't bring it up: it waits for the first
  // finished samosa.
  for (const ObjectRef& object : {Bowl, samosaBowl, masalaBowl, Tools[0], roller}) SetScale(object, 0);
  EnableDrag({Bowl, roller}, false);
  EnableDrag(Tools, false);
  CallLater("InitLevel", 1);
}

void SamoseRoll::InitLevel() {
  for (const ObjectRef& object : {Bowl, roller, Tools[0], masalaBowl}) popUp(object, 0, 1, 1);
  EnableDrag(masalaBowl, false);
  OfferDough();
}

void SamoseRoll::OfferDough() {
  EnableDrag(Bowl, true);
  arrowhandAnim(HandArrow, Bowl, RollTray, 1);
}

// --- Dough, roller, cutter and filling ---

ObjectRef SamoseRoll::RunObject() const {
  // Dough and filling travel as run objects while their bowls stay; roller and cutter move
  // themselves.
  if (curID == kDough) return runObj;
  return curID == kFilling ? runObj2 : ObjectRef{};
}

void SamoseRoll::beginDragObj(const ObjectRef& obj) {
  curID = IdAfterDash(obj);
  if (!curID) return;
  HideHand(HandArrow);
  if (curID == kRoller) loader->SetActive(true);
  const ObjectRef carried = RunObject();
  // Comes before the proxy begins, since that moves the run object and `held` must know its
  // resting place.
  held.Take(carried ? carried : obj);
  if (carried) proxy.Begin(carried, obj);
}

void SamoseRoll::onDragObj() {
  if (!curID) return;
  if (curID == kRoller && rub && held.IsWithin(1, doughSmall)) Roll();
  // Tests `rub` anew: Roll may just have finished and sent the roller home, and it must not jump
  // back to the finger.
  if (curID != kRoller || rub) held.Follow();
}

void SamoseRoll::EndDragObj() {
  if (!curID) return;
  if (curID == kDough && held.IsWithin(2, RollTray)) PlaceDough();
  if (curID == kCutter && held.IsWithin(2, RollTray)) CutDough();
  if (curID == kFilling && held.IsWithin(4, RollTray)) Fill();
  // The bowls never run out, so what was touched comes back after any drop.
  if (RunObject()) proxy.End(false);
  held.PutBack();
  curID.reset();
}

void SamoseRoll::PlaceDough() {
  doughSmall->SetActive(true);
  EnableDrag(roller, true);
  EnableDrag(Bowl, false);
  arrowhandAnim(HandArrow, roller, RollTray, 1);
  rub = true;
  pickSnd->Play();
}

void SamoseRoll::Roll() {
  const Vec3 scale = GetScale(doughFinal);
  // Each drag event near the dough adds `rollSpeed`. With 0.25, a scale of 0.4 goes to 0.65, 0.9
  // and 1.15, and the next event finishes.
  if (scale.x >= 1) return FinishRolling();
  doughSmall->SetActive(false);
  doughFinal->SetActive(true);
  SetScale(doughFinal, scale.x + rollSpeed, scale.y + rollSpeed, scale.z);
  SetScale(bar, SetRange(bar, scale.x, kUnrolledScale, 1), 1, 1);
}

void SamoseRoll::FinishRolling() {
  rub = false;
  EnableDrag(roller, false);
  held.PutBack();
  loader->SetActive(false);
  SetScale(bar, 0.005F, 1, 1);
  EnableDrag(Tools, true);
  // In the second round the bowl of samosas stands in the cutter's place.
  if (GetScale(samosaBowl).x == 1) {
    popUp(samosaBowl, 1, 0, 1);
    popUp(Tools[0], 0, 1, 1);
  }
  arrowhandAnim(HandArrow, Tools[0], RollTray, 1);
}

void SamoseRoll::CutDough() {
  Active({doughFinal, Tools[0]}, false);
  Active({CutPiece, knifeAnim}, true);
  pickSnd->Play();
  CallLater("stopKnife", 1);
}

void SamoseRoll::stopKnife() {
  SetSprite(CutPiece, cutSpr[1], 100, true);
  knifeAnim->SetActive(false);
  ShowFoldButton(0, true);
}

void SamoseRoll::Fill() {
  EnableDrag(masalaBowl, false);
  // Only folds 0 and 2 wait for filling. After fold 0 the count goes from 4 to 5, which isn't 9,
  // so the second pass does nothing.
  for (const int fold : {0, 2}) {
    if (cutCount != kFoldEnds[fold]) continue;
    ++cutCount;
    ShowPiece();
    ShowFoldButton(fold + 1, true);
  }
}

// --- Folding ---

void SamoseRoll::ShowFoldButton(int n, bool shown) { Active({cutBtn[n], n < 2 ? arrow : arrow2}, shown); }

void SamoseRoll::ShowPiece() const {
  // After the last picture the whole dough waits, unseen, for the next round.
  SetSprite(CutPiece, cutSpr[cutCount % kPieces], 100, cutCount < kPieces);
  pickSnd->Play();
}

void SamoseRoll::wrapSamosa(int n) {
  // Further presses on a finished fold are ignored. `at` throws on a number outside the four
  // folds, so the plain indexing below stays in range.
  if (cutCount >= kFoldEnds.at(n)) return;
  ++cutCount;
  ShowPiece();
  if (cutCount < kFoldEnds[n]) return;

  ShowFoldButton(n, false);
  // Folds 0 and 1 make the first samosa of a round, 2 and 3 the second. The even ones stop for
  // filling, the odd ones finish the samosa.
  const ObjectRef& made = samosa[n / 2];
  if (n % 2 == 0) {
    EnableDrag(masalaBowl, true);
    arrowhandAnim(HandArrow, masalaBowl, made, 1.5F);
    return;
  }
  if (n == 1) popUp(samosaBowl, 0, 1, 1);
  made->SetActive(true);
  arrowhandAnim(HandArrow, made, samosaBowl, 1.5F);
}

// --- Into the bowl ---

void SamoseRoll::beginDragSamosa(const ObjectRef& obj) {
  curID = IdAfterDash(obj);
  if (!curID) return;
  HideHand(HandArrow);
  held.Take(obj);
}

void SamoseRoll::onDragSamosa() {
  if (curID) held.Follow();
}

void SamoseRoll::EndDragSamosa() {
  if (!curID) return;
  // The first place in the bowl is the target for each samosa, whichever place it then takes.
  if (held.IsWithin(2, samosaOnBowl[0])) StoreSamosa();
  held.PutBack();
  curID.reset();
}

void SamoseRoll::StoreSamosa() {
  pickSnd->Play();
  // Keeps the index within the four places once the bowl is full.
  if (samosaCount == kSamosas) return;
  samosaOnBowl[samosaCount]->SetActive(true);
  held->SetActive(false);
  if (++samosaCount == kSamosas) return LevelEnd();
  // After the first and third samosa the dough has one more to give, so folding goes on at fold 2.
  if (samosaCount % 2 == 1) return ShowFoldButton(2, true);
  // A new dough needs both resets: with the count still at 11 every fold would be ignored, and at
  // full size Roll would finish at once.
  cutCount = 1;
  SetScale(doughFinal, kUnrolledScale);
  OfferDough();
}

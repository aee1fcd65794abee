/*
 * Takes four pieces through one counter, from which OpenNextPiece works out the next piece that
 * may be dragged. A chicken piece must touch chickenMixHit while it is carried, which sets
 * Isdipped, before a drop at its place on the next plate counts. After the second chicken
 * EnablePorkToppings exchanges the plates, and the second pork drop ends the step.
 */
#include "game/recipes/chicken/chicken_coating.h"

using namespace ExtensionMethods;

namespace {

constexpr int kPieces = 2;
constexpr std::string_view kNextScene = "chickenFry1";

}  // namespace

void chickenMix_brek::Describe(Schema<chickenMix_brek>& schema) {
  schema.Required(MEMBER(btnSnd), MEMBER(Dropsnd), MEMBER(HitValue), MEMBER(hand), MEMBER(nextBtn))
      .Required(MEMBER(Cplate), MEMBER(Mplate), MEMBER(Pplate), MEMBER(finalPlate), MEMBER(dummyplate))
      .Required(MEMBER(creamBowl), MEMBER(chickenMixHit), MEMBER(CenterPos))
      .Required(MEMBER(dummyArrow), MEMBER(dummyArrow2), MEMBER(dummyArrow3), MEMBER(dummyArrow4))
      .AtLeast(kPieces, MEMBER(chickenplate), MEMBER(masalaApliedChickenP), MEMBER(MasalaChicken), MEMBER(porkPlate),
               MEMBER(finalPorkChicken))
      .Methods(MEMBER_AS("plainChicknBeginDrag", BeginCarry), MEMBER(PlainChicknOnDrag), MEMBER(PlainChicknEndDrag))
      .Methods(MEMBER_AS("porkBeginDrag", BeginCarry), MEMBER_AS("PorkOnDrag", Carry), MEMBER(PorkEndDrag))
      .Methods(MEMBER(EnablePorkToppings), MEMBER(porkArrw1), MEMBER(porkArrw2), MEMBER(nextScene))
      .LoadsScene(kNextScene);
}

void chickenMix_brek::OnFirstFrame() {
  Active({Pplate, nextBtn}, false);
  // Both kinds are closed here, so that OpenNextPiece at the end opens chickenplate[0] alone.
  EnableDrag(porkPlate, false);
  EnableDrag(chickenplate, false);
  // The hint first: on a plate of scale 0, every piece lies in the middle.
  arrowhandAnim(hand, chickenplate[0], chickenMixHit, 1);
  popUp(Cplate, 0, 1, 1);
  popUp(Mplate, 0, 1, 1);
  OpenNextPiece();
}

void chickenMix_brek::OpenNextPiece() {
  // Count 1 opens chickenplate[1], count 2 porkPlate[0] and count 3 porkPlate[1]; at 4 nothing is
  // left to open.
  if (count < 2 * kPieces) EnableDrag((count < kPieces ? chickenplate : porkPlate)[count % kPieces], true);
}

void chickenMix_brek::PlainChicknOnDrag() {
  Carry();
  // heldId may be empty, so it is tested before the lines below use it as an index.
  if (!heldId || !held.IsWithin(HitValue, chickenMixHit)) return;
  ChangSprite(held.Item(), MasalaChicken[*heldId]);
  Dropsnd->Play();
  ArrowOf(*heldId)->SetActive(true);
  Isdipped = true;
}

void chickenMix_brek::PlainChicknEndDrag() {
  EndCarry([&](int id) {
    // An undipped piece has no effect wherever it is dropped. A dipped one that misses keeps the
    // flag and can be carried again without another dip.
    if (!Isdipped) return;
    Dropsnd->Play();
    if (!held.IsWithin(HitValue, masalaApliedChickenP[id])) return;
    Active({ArrowOf(id), chickenplate[id]}, false);
    masalaApliedChickenP[id]->SetActive(true);
    ++count;
    // After the second chicken this already enables the first pork, a second before
    // EnablePorkToppings pops its plate up.
    OpenNextPiece();
    if (id == 0) {
      // The second piece needs a dip of its own; after it no chicken is left, so the flag no
      // longer matters.
      Isdipped = false;
    } else {
      CallLater("EnablePorkToppings", 1);
    }
  });
}

void chickenMix_brek::EnablePorkToppings() {
  arrowhandAnim(hand, porkPlate[0], chickenMixHit, 2);
  popUp(Cplate, 1, 0, 1);
  popUp(creamBowl, 1, 0, 1);
  popUp(Pplate, 0, 1, 1);
  moveTo(Mplate, Mplate, CenterPos, 1.5F);
}

void chickenMix_brek::PorkEndDrag() {
  EndCarry([&](int id) {
    if (!held.IsWithin(HitValue, chickenMixHit)) return;
    Dropsnd->Play();
    porkPlate[id]->SetActive(false);
    finalPorkChicken[id]->SetActive(true);
    ++count;
    // Only the second pork goes on to the closing animation and the next button.
    if (id == 0) return OpenNextPiece();
    popUp(Pplate, 1, 0, 1);
    scaleTo(finalPlate, 1.3F, 1.3F, 1, 1);
    Active({dummyplate, nextBtn}, true);
  });
}

void chickenMix_brek::nextScene() {
  btnSnd->Play();
  Scenes::Load(kNextScene);
}

/*
 * Brings the chicken from its sliding plate to the board and cuts it there, with one set of drag
 * handlers for chicken and knife. KnifeEndDrag tells the two apart by id, and takes an active
 * chickenOnTable as the sign that the chicken has been laid down. Delayed calls enable the
 * dragging after the slide and show the slices after the cut.
 */
#include "game/recipes/chicken/chicken_cutting.h"

using namespace ExtensionMethods;

namespace {

constexpr int kChicken = 0, kKnife = 1;
constexpr std::string_view kNextScene = "chickenMix";

}  // namespace

void chickenManager_brek::Describe(Schema<chickenManager_brek>& schema) {
  schema.Required(MEMBER(btnSnd), MEMBER(Dropsnd), MEMBER(HitValue))
      .Required(MEMBER(chicken), MEMBER(chickenPlate), MEMBER(PlateEndPos), MEMBER(chickenOnTable))
      .Required(MEMBER(knife), MEMBER(knifeAnim), MEMBER(knifecut), MEMBER(WoodenTable), MEMBER(tablehit))
      .Required(MEMBER_AS("Hand", hand), MEMBER(tempArrow), MEMBER_AS("nextbtn", nextBtn))
      .AtLeast(2, MEMBER(chickenslices))
      .Methods(MEMBER(KnifeBeginDrag), MEMBER_AS("KnifeOnDrag", Carry), MEMBER(KnifeEndDrag))
      .Methods(MEMBER(nextScene), MEMBER(enableItems), MEMBER(LevelFinished))
      .LoadsScene(kNextScene);
}

void chickenManager_brek::OnFirstFrame() {
  moveTo(chickenPlate, chickenPlate, PlateEndPos, 1);
  // The slide takes one second, so the extra half second lets the plate come to rest before either
  // item can be dragged.
  CallLater("enableItems", 1.5F);
  Active(chickenslices, false);
  Active({nextBtn, knifeAnim}, false);
  EnableDrag({chicken, knife}, false);
}

void chickenManager_brek::enableItems() {
  arrowhandAnim(hand, chickenPlate, WoodenTable, 1);
  EnableDrag({chicken, knife}, true);
}

void chickenManager_brek::KnifeBeginDrag(const ObjectRef& obj) {
  tempArrow->SetActive(false);
  BeginCarry(obj);
}

void chickenManager_brek::KnifeEndDrag() {
  EndCarry([&](int id) {
    if (!held.IsWithin(HitValue, tablehit)) return;
    // enableItems frees the knife together with the chicken, so the order is kept here: a knife
    // dropped while chickenOnTable is inactive matches neither branch and changes nothing.
    if (id == kChicken) {
      chicken->SetActive(false);
      Active({chickenOnTable, tempArrow}, true);
      EnableDrag(knife, true);
      Dropsnd->Play();
    } else if (id == kKnife && chickenOnTable->IsActive()) {
      knifeAnim->SetActive(true);
      knifecut->Play("knifecut");
      knife->SetActive(false);
      Dropsnd->Play();
      // Equals the length of the "knifecut" state, so the slices appear as the animation ends; the
      // two must change together.
      CallLater("LevelFinished", 0.75F);
    }
  });
}

void chickenManager_brek::LevelFinished() {
  Active({chickenOnTable, knifeAnim}, false);
  Active(chickenslices, true);
  nextBtn->SetActive(true);
}

void chickenManager_brek::nextScene() {
  btnSnd->Play();
  Scenes::Load(kNextScene);
}

/*
 * Runs the choice of plate, bun and patty, and keeps each result in the shared meal state for
 * later scenes. In the first two steps a choice enables the next button, and pressing that
 * disables it and plays the tray's "out" state, which leads on. The patty step stores its result
 * when the heat comes on.
 */
#include "game/recipes/meal/burger_base.h"

#include "game/kit/extension_methods.h"

using namespace cook;
using ExtensionMethods::GetSprite;

void B1::Describe(Schema<B1>& schema) {
  MealStep::Describe(schema);
  schema.Required(MEMBER(Tray), MEMBER(Plate), MEMBER(next))
      .AtLeast(1, MEMBER(plateSprite))
      .Methods(MEMBER(ChangePlate), MEMBER(nextStep), MEMBER(setBun))
      .LoadsScene("B2");
}

void B1::ChangePlate(int bno) {
  showSprite(Plate, plateSprite[bno]);
  reScale(Plate);
  Enable(next, true);
  Get().plate = plateSprite[bno];
}

void B1::nextStep() {
  Enable(next, false);
  Animate(Tray, "out");
  StartRoutine(changeDelay(0));
}

void B1::setBun() { Scenes::Load("B2"); }

void B2::Describe(Schema<B2>& schema) {
  MealStep::Describe(schema);
  schema.Required(MEMBER(Tray), MEMBER(Tray3), MEMBER(topBtn), MEMBER(bottomBtn), MEMBER(Bottom), MEMBER(next))
      .AtLeast(1, MEMBER(BottomSp))
      .ParallelTo(MEMBER(BottomSp), MEMBER(topBtnSprite), MEMBER(bottomBtnSprite))
      .Optional(MEMBER(downTray), MEMBER(bunNo))
      .Methods(MEMBER(setBun), MEMBER(selectBun), MEMBER(nextStep));
}

void B2::setBun(int bno) {
  SlideInOnce(Tray3, "movein", downTray);
  // The index is kept twice: selectBun reads the member, and the topping scene reads the state.
  // With bun 2, BottomSp[2] is laid here and topSp[2] closes the burger there.
  Get().bunNo = bunNo = bno;
  changeSprite(topBtn, topBtnSprite[bno]);
  changeSprite(bottomBtn, bottomBtnSprite[bno]);
}

void B2::selectBun(int no) {
  if (no == 1) {
    showSprite(Bottom, BottomSp[bunNo]);
    reScale(Bottom);
  }
  Enable(next, true);
}

void B2::nextStep() {
  // Read from the object, so the state gets whatever sprite Bottom shows at this moment.
  Get().bottom = GetSprite(Bottom);
  Drag(bottomBtn, false);
  Enable(next, false);
  Animate(Tray, "out");
  StartRoutine(changeDelay(0));
}

void B3::Describe(Schema<B3>& schema) {
  FryingStep::Describe(schema);
  schema.Required(MEMBER(Tray), MEMBER(Ham), MEMBER_AS("Ham2", cooked), MEMBER(Heat), MEMBER(Heat2), MEMBER(spark))
      .AtLeast(1, MEMBER(HamSp))
      .ParallelTo(MEMBER(HamSp), MEMBER(Ham2Sp))
      .Methods(MEMBER(setHam));
}

void B3::setHam(int bno) {
  showSprite(Ham, HamSp[bno]);
  // changeSprite leaves alpha alone, so the cooked look gets its picture here but stays
  // transparent, while showSprite has made the raw patty visible.
  changeSprite(cooked, Ham2Sp[bno]);
  reScale(Ham);
  Visible(Arrow[0], true);
}

void B3::SetHeat(bool on) {
  if (on) {
    // The cooked sprite is the one to store, since the topping scene puts it back on its own Ham.
    Get().ham = GetSprite(cooked);
    Animate(Tray, "out");
  }
  Animate(Heat, on ? "oven" : "cold");
  Heat2->SetEmission(on);
  spark->SetEmission(on);
}

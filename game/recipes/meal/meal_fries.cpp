/*
 * Takes the fries through three steps. F1 counts strokes of the peeler and then of the knife, F2
 * gives the frying step its bubbles, and F3 records the box in the shared state and marks the
 * fries as made when the child moves on.
 */
#include "game/recipes/meal/meal_fries.h"

using namespace cook;

void F1::Describe(Schema<F1>& schema) {
  KnifeWalk::Describe(schema);
  // Sprites go by strokes made, counting from none: four peelings need five, 0 to 4, and three
  // cuts need four.
  schema.Required(MEMBER(peel), MEMBER(Pot1), MEMBER(Pot2), MEMBER(Hit1), MEMBER(Hit2))
      .AtLeast(3, MEMBER(Arrow))
      .AtLeast(kPeelings + 1, MEMBER(pot1Sp))
      .AtLeast(kCuts + 1, MEMBER(pot2Sp))
      .Optional(MEMBER(pCount), MEMBER(cCount))
      .Methods(MEMBER(clickPeeler), MEMBER(dragPot1), MEMBER(peelPot), MEMBER(clickKnife), MEMBER(dragPot2),
               MEMBER(cutPot));
}

void F1::clickPeeler() {
  swapArrow(Arrow[0], Arrow[1]);
  changeTray(peel, Hit1);
}

void F1::dragPot1() {
  Visible(Arrow[1], false);
  Wield(peel);
}

void F1::peelPot() {
  // A false result means that peeling goes on; the knife and `next` are enabled only after the
  // stroke that completes it.
  if (!Stroke(pCount, kPeelings, peel, Pot1, pot1Sp, Hit1)) return;
  swapArrow(peel, Arrow[2]);
  Enable(knife, true);
  Enable(next, true);
}

void F1::clickKnife() {
  Visible(Arrow[2], false);
  swapArrow(Pot1, Pot2);
  TakeKnife(Hit2);
}

void F1::cutPot() {
  if (Stroke(cCount, kCuts, knife2, Pot2, pot2Sp, Hit2)) Visible(knife2, false);
}

void F2::Describe(Schema<F2>& schema) {
  FryingStep::Describe(schema);
  schema.Required(MEMBER_AS("fries2", cooked), MEMBER(Bubb2)).AtLeast(14, MEMBER(Bubb));
}

void F2::SetHeat(bool on) {
  for (const ParticlesRef& bubbles : Bubb) bubbles->SetEmission(on);
  Bubb2->SetEmission(on);
}

void F3::Describe(Schema<F3>& schema) {
  MealStep::Describe(schema);
  schema.Required(MEMBER(cam), MEMBER(Box), MEMBER(fryBtn), MEMBER(Fry), MEMBER(next), MEMBER(Tray), MEMBER(Tray3))
      .AtLeast(1, MEMBER(boxSp))
      .Methods(MEMBER(setBox), MEMBER(dragFry), MEMBER(dropFry), MEMBER(nextStep))
      .LoadsScene("B5");
}

void F3::setBox(int no) {
  Animate(Tray3, "in2");
  showSprite(Box, boxSp[no]);
  reScale(Box);
  Get().fryBox = boxSp[no];
}

void F3::dropFry() {
  Animate(Tray, "out");
  Animate(Tray3, "out2");
  changeTray(fryBtn, next);
  Visible(Fry, true);
}

void F3::nextStep() {
  // Set before the scene is loaded, so that B5 already finds the fries made.
  Get().fry = 1;
  Scenes::Load("B5");
}

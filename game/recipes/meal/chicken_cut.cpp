/*
 * Advances the chicken's sprite stroke by stroke in a shared base, while each subclass supplies
 * the last stage and the scene to load next. clickKnife has to come first, because it shows stage
 * 1 and hands over the knife for the strokes.
 */
#include "game/recipes/meal/chicken_cut.h"

using namespace cook;

void ChickenCut::Describe(Schema<ChickenCut>& schema) {
  KnifeWalk::Describe(schema);
  schema.Required(MEMBER(cChick), MEMBER(Hit1))
      .AtLeast(1, MEMBER(Arrow))
      .Optional(MEMBER(cCount))
      .Methods(MEMBER(clickKnife), MEMBER(dragChick));
}

void ChickenCut::clickKnife() {
  Visible(Arrow[0], false);
  changeSprite(cChick, cChickSp[1]);
  TakeKnife(Hit1);
}

bool ChickenCut::CutTowards(int last) {
  if (!Stroke(cCount, last, knife2, cChick, cChickSp, Hit1)) return false;
  Enable(next, true);
  return true;
}

void S1::Describe(Schema<S1>& schema) {
  ChickenCut::Describe(schema);
  // Stages 0 to 7 need eight sprites, hence the plus one.
  schema.AtLeast(kLastStage + 1, MEMBER(cChickSp)).Methods(MEMBER(cutChick), MEMBER(nextStep)).LoadsScene("S2");
}

void S1::cutChick() {
  if (CutTowards(kLastStage)) Visible(knife2, false);
}

void Spaghetticut::Describe(Schema<Spaghetticut>& schema) {
  ChickenCut::Describe(schema);
  // With the minimum of three sprites the last stage is 2, one step after the stage that
  // clickKnife shows.
  schema.AtLeast(3, MEMBER(cChickSp)).Methods(MEMBER(cutChick), MEMBER(nextStep)).LoadsScene("Spaghetti4");
}

void Spaghetticut::clickKnife() {
  ChickenCut::clickKnife();
  Follow(knife2);
}

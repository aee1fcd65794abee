/*
 * Applies each choice twice: to the cupcakes in the scene and to `addToCupcake`, which gathers the
 * result. SetDough has to come before ActivateNextDough, FadeIn and FadeOut, since `doughType`
 * picks which of three parallel sets of pieces they work on.
 */
#include "game/recipes/cupcakes/change_mold.h"

#include "game/menu/rebuilders.h"

void ChangeMold::Describe(Schema<ChangeMold>& schema) {
  schema.Required(MEMBER(addToCupcake))
      .Optional(MEMBER(molds), MEMBER(glazings), MEMBER(frostings), MEMBER(doughType))
      .ParallelTo(MEMBER(glazings), MEMBER(glazingObjects))
      .ParallelTo(MEMBER(frostings), MEMBER(frostingObjects))
      .Optional(MEMBER(roundDough), MEMBER(squareDough), MEMBER(heartDough))
      .Optional(MEMBER(roundDoughBaked), MEMBER(squareDoughBaked), MEMBER(heartDoughBaked))
      .Methods(MEMBER(ChangeMolds), MEMBER(ChangeGlazing), MEMBER(ChangeFrosting), MEMBER(SetDough))
      .Methods(MEMBER(ActivateNextDough), MEMBER(FadeIn), MEMBER(FadeOut));
}

void ChangeMold::ChangeMolds(SpriteRef sprite) {
  for (const auto& mold : molds) mold->SetSprite(sprite);
  addToCupcake->AddImage(sprite);
}

void ChangeMold::ChangeGlazing(SpriteRef sprite) {
  ShowCoating(sprite, glazings, glazingObjects);
  addToCupcake->AddGlazing(sprite);
}

void ChangeMold::ChangeFrosting(SpriteRef sprite) {
  ShowCoating(sprite, frostings, frostingObjects);
  addToCupcake->AddFrosting(sprite);
}

void ChangeMold::SetDough(std::string type) {
  doughType = type;
  addToCupcake->SetType(std::move(type));
}

// A type that matches none gives an empty list, and the callers then touch no piece.
ChangeMold::Pieces ChangeMold::OfChosenShape(const Pieces& round, const Pieces& square, const Pieces& heart) const {
  if (doughType == "round") return round;
  if (doughType == "square") return square;
  if (doughType == "heart") return heart;
  return {};
}

// `counter` indexes whichever list is chosen: the first call shows piece 0, the second piece 1.
// Calls past the last piece show nothing.
void ChangeMold::ActivateNextDough() {
  const Pieces raw = OfChosenShape(roundDough, squareDough, heartDough);
  if (raw.HasIndex(counter)) raw[counter]->Owner()->SetActive(true);
  ++counter;
}

void ChangeMold::FadeIn() {
  for (const auto& piece : OfChosenShape(roundDoughBaked, squareDoughBaked, heartDoughBaked)) piece->FadeIn();
}

void ChangeMold::FadeOut() {
  for (const auto& piece : OfChosenShape(roundDough, squareDough, heartDough)) piece->FadeOut();
}

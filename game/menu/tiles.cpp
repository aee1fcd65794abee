/*
 * Switches a tile between its placeholder and its finished look, and binds the methods that
 * buttons call. Done, supplied by the subclasses, decides the look at load.
 */
#include "game/menu/tiles.h"

void RecipeTile::Describe(Schema<RecipeTile>& schema) {
  schema.Required(MEMBER(dummy), MEMBER(complete), MEMBER(tick));
}

void RecipeTile::ShowFinished(bool finished) {
  dummy->SetActive(!finished);
  complete->SetActive(finished);
  tick->SetActive(finished);
}

void RecipeTile::OnLoad() {
  // An unfinished tile is left alone, so it keeps whatever look the scene gave it.
  if (Done()) ShowFinished(true);
}

void MainMenuRecipeBase::Describe(Schema<MainMenuRecipeBase>& schema) {
  RecipeTile::Describe(schema);
  schema.Methods(MEMBER(Reset), MEMBER(Clicked));
}

void MainMenuRecipeBase::OnReset() {
  // Done is not touched here; by default it is Clicked that clears it.
  ShowFinished(false);
  ClearChoices();
}

void MainMenuPizza::Describe(Schema<MainMenuPizza>& schema) {
  // RecipeTile binds no methods, so the pizza's own Reset is added here.
  RecipeTile::Describe(schema);
  schema.Methods(MEMBER(Reset));
}

void CookingNew::Describe(Schema<CookingNew>& schema) {
  schema.Methods(MEMBER(btnclk), MEMBER(btnGrillCheeseclk), MEMBER(btnWafflesclk), MEMBER(Spaghettibtnclk),
                 MEMBER(PanCakebtnclk), MEMBER(Omelatebtnclk), MEMBER(Macaronibtnclk), MEMBER(milkshakebtn),
                 MEMBER(IceCreamBtnClk), MEMBER(fishstickersbtnclk), MEMBER(CroissantsStoragebtnclk),
                 MEMBER(CakeStoragebtnclk), MEMBER(PokeCakebtnclk), MEMBER(PizzaBtnClick));
}

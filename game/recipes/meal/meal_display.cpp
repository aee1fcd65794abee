/*
 * Copies the looks kept in the shared cook state onto a scene's objects, so that a dish made
 * earlier appears again. The classes build on one another, sides first, then the burger, then the
 * donut and the soup. Showing only reads the state, whose flags decide which optional layers
 * appear.
 */
#include "game/recipes/meal/meal_display.h"

#include "game/recipes/meal/extras.h"

using namespace cook;

namespace {

// The sprite is given first, so that the layer already has the child's choice when it becomes
// visible.
void Reveal(const ObjectRef& layer, const SpriteRef& stored) {
  restoreSprite(layer, stored);
  Visible(layer, true);
}

}  // namespace

void SidesDisplay::Describe(Schema<SidesDisplay>& schema) {
  MealStep::Describe(schema);
  schema.Required(MEMBER(Fry), MEMBER(gColor), MEMBER(Pipe), MEMBER(Umber), MEMBER(Fruit), MEMBER(Fruit2));
}

void SidesDisplay::ShowFries() const { Reveal(Fry, Get().fryBox); }

// A flag at 0 leaves its layer as the scene has it instead of hiding it, so such layers must start
// hidden.
void SidesDisplay::ShowDrink() const {
  const State& meal = Get();
  restoreSprite(gColor, meal.glass);
  if (meal.pipeStat == 1) Reveal(Pipe, meal.pipe);
  if (meal.umberStat == 1) Reveal(Umber, meal.umber);
  if (meal.fruitStat == 1) Reveal(Fruit, meal.fruit);
  if (meal.fruit2Stat == 1) Reveal(Fruit2, meal.fruit2);
}

void ServedSides::OnFirstFrame() {
  if (Get().Level[kBurger] != 1) return;
  ShowFries();
  ShowDrink();
}

void BurgerDisplay::Describe(Schema<BurgerDisplay>& schema) {
  SidesDisplay::Describe(schema);
  schema.Required(MEMBER(Plate), MEMBER(Ham), MEMBER(Bottom), MEMBER(Top), MEMBER(extra), MEMBER(bBound));
}

void BurgerDisplay::ShowBurger() const {
  const State& meal = Get();
  restoreSprite(Plate, meal.plate);
  restoreSprite(Ham, meal.ham);
  restoreSprite(Bottom, meal.bottom);
  restoreSprite(Top, meal.top);
  rebuildExtras(extra, bBound, meal.bItems, meal.bPos, meal.bCount);
  Top->SetLocalPosition(meal.tPos);
  if (meal.fry == 1) ShowFries();
  if (meal.cool == 1) ShowDrink();
}

void MealDisplay::Describe(Schema<MealDisplay>& schema) {
  BurgerDisplay::Describe(schema);
  schema.Required(MEMBER(Soup), MEMBER(Donut), MEMBER(Eye), MEMBER(Cream), MEMBER(coneLine), MEMBER(dBound));
}

// Reads the state's own donut looks, not `making`, so a donut still in progress does not show
// here.
void MealDisplay::ShowDonut() const {
  const State& meal = Get();
  restoreSprite(Donut, meal.donut);
  Reveal(Cream, meal.donutCream);
  if (meal.eye == 1) {
    Eye->SetLocalPosition(meal.eyePos);
    Reveal(Eye, meal.donutEye);
  }
  if (meal.lines == 1) Reveal(coneLine, meal.donutCone);
  // Shares the mould `extra` with the burger, but has its own bound, arrays and count.
  rebuildExtras(extra, dBound, meal.dItems, meal.dPos, meal.dCount);
}

void MealDisplay::ShowSoup() const { restoreSprite(Soup, Get().soup); }

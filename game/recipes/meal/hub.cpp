/*
 * Shows the meal's progress around the cooking scenes, from the state that the dishes share.
 * `Level` holds one entry for each dish, 0 while it is still to make and 1 once it is done.
 * Selection reads it once on its first frame and sets up the hub from it, whereas Final shows all
 * three dishes without asking. reStart puts the state back to the beginning.
 */
#include "game/recipes/meal/hub.h"

#include <algorithm>

using namespace cook;

namespace {

constexpr float kRingDegreesPerSecond = -20;

}  // namespace

void Mainmenu::Describe(Schema<Mainmenu>& schema) {
  MealStep::Describe(schema);
  schema.Required(MEMBER(circle), MEMBER(obj1), MEMBER(obj2), MEMBER(obj3));
}

void Mainmenu::OnFirstFrame() {
  for (const ObjectRef& object : {obj1, obj2, obj3}) reScale(object);
  StartRoutine(playBtn(0));
}

void Mainmenu::OnFrame() {
  // Scaling by the frame time keeps the speed the same at any frame rate: a full turn takes 18
  // seconds.
  circle->SetLocalRotation(circle->LocalRotation() + Vec3(0, 0, kRingDegreesPerSecond * Time::Delta()));
}

void Selection::Describe(Schema<Selection>& schema) {
  MealDisplay::Describe(schema);
  schema.Required(MEMBER(fullBurger), MEMBER(fullDonut), MEMBER(Toy), MEMBER(fries), MEMBER(next))
      .AtLeast(kDishes, MEMBER(dummy), MEMBER(Tick))
      .Optional(MEMBER(Arrow))
      .Methods(MEMBER(setBurger), MEMBER(setDonut));
}

void Selection::OnFirstFrame() {
  a = Get().Level[kBurger];
  b = Get().Level[kDonut];
  c = Get().Level[kSoup];
  if (a == 1 && b == 1 && c == 1) Enable(next, true);
  if (a == 1) {
    TickOff(kBurger, fullBurger);
    Visible(fries, true);
    setBurger();
  }
  if (b == 1) {
    TickOff(kDonut, fullDonut);
    setDonut();
  }
  if (c == 1) {
    TickOff(kSoup, Soup);
    ShowSoup();
  }
  PointAtNextDish();
}

void Selection::TickOff(Dish dish, const ObjectRef& finished) const {
  Visible(Tick[dish], true);
  swapArrow(dummy[dish], finished);
}

void Selection::PointAtNextDish() const {
  const auto& done = Get().Level;
  // With `Level` at 1, 0, 1 this gives 1, the dish in the middle. When no 0 is left, find returns
  // the end, and the index lies one past the last dish, for which `Arrow` has no entry. The check
  // below also covers a scene without arrows.
  const auto dish = std::ranges::find(done, 0) - done.begin();
  if (Arrow.HasIndex(dish)) Visible(Arrow[dish], true);
}

void Selection::setBurger() {
  ShowBurger();
  if (Get().toyNo == 1) showSprite(Toy, Get().toy);
}

void Final::Describe(Schema<Final>& schema) {
  MealDisplay::Describe(schema);
  schema.Methods(MEMBER(reStart));
}

void Final::OnFirstFrame() {
  ShowSoup();
  ShowDonut();
  ShowBurger();
}

void Final::reStart() {
  State& meal = Get();
  // Levels, choices and counts return to zero; the sprites and positions in the state are not
  // touched here.
  meal.Level = {};
  meal.donutNo = meal.dCount = meal.eye = meal.lines = 0;
  meal.bunNo = meal.bCount = meal.toyNo = meal.fry = meal.cool = 0;
  meal.pipeStat = meal.umberStat = meal.fruitStat = meal.fruit2Stat = 0;
}

/*
 * Shows the finished burger, adds the drink if there is one, and opens the side dishes in turn
 * from the flags fry and cool in the shared meal state. The drink scene loads this one again, so
 * OnFirstFrame works out the progress afresh each time.
 */
#include "game/recipes/meal/burger_meal.h"

#include "engine/ui/canvas.h"

using namespace cook;

namespace {

enum SideDish { kFries, kDrink, kToy, kSideDishes };

}  // namespace

void B5::Describe(Schema<B5>& schema) {
  BurgerDisplay::Describe(schema);
  schema
      .Required(MEMBER(Glass), MEMBER(Toy), MEMBER(next), MEMBER(done), MEMBER(Had), MEMBER(Tray), MEMBER(Tray2),
                MEMBER(Star))
      .AtLeast(kSideDishes, MEMBER(Icons))
      .AtLeast(1, MEMBER(toySp))
      .Optional(MEMBER(sideTray))
      .Methods(MEMBER(toyBtns), MEMBER(toySelect), MEMBER(nextStep));
}

void B5::OnFirstFrame() {
  const State& meal = Get();
  ShowBurger();
  if (meal.cool == 1) Visible(Glass, true);
  // With fry 1 and cool 0 the drink takes input; with both 1 the drink is closed and the toy
  // opens. Without fries, the scene's own input settings stand.
  if (meal.fry != 1) return;
  Drag(Icons[kFries], false);
  Drag(Icons[kDrink], meal.cool == 0);
  if (meal.cool != 0) Drag(Icons[kToy], true);
}

void B5::toyBtns() {
  if (!sideTray) Animate(Tray2, "in2");
}

void B5::toySelect(int no) {
  fitSprite(Toy, toySp[no]);
  Visible(Toy, true);
  Get().toyNo = 1;
  Get().toy = toySp[no];
  Enable(next, true);
}

void B5::nextStep() {
  Had->SetActive(true);
  changeTray(next, done);
  Animate(Tray, "out");
  Animate(Tray2, "out2");
  Star->SetEmission(true);
  State& meal = Get();
  meal.Level[kBurger] = 1;
  // Both flags outlive the scene in the shared state, so they are cleared here to let the next
  // meal start again at the fries.
  meal.fry = meal.cool = 0;
}

void WhileUsable::Describe(Schema<WhileUsable>& schema) { schema.Required(MEMBER(shown)).Needs<engine::CanvasGroup>(); }

void WhileUsable::OnLateFrame() { shown->SetActive(Sibling<engine::CanvasGroup>()->blocksRaycasts); }

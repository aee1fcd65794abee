/*
 * Gives the meal's controllers the moves that take an ingredient from the table to its vessel. A
 * drag follows the pointer, a drop swaps the item for its look in the vessel, and a new table
 * brings the next items.
 */
#include "game/recipes/meal/meal_step.h"

#include "engine/input/input.h"

void MealStep::Describe(Schema<MealStep>& schema) { schema.Methods(MEMBER(Main)); }

Vec3 MealStep::PointerThrough(const Ref<engine::Camera>& camera) {
  return camera->ScreenToWorld(engine::Input::PointerPosition());
}

void MealStep::Carry(const ObjectRef& item, const ObjectRef& arrow) const {
  cook::Visible(arrow, false);
  Follow(item);
}

void MealStep::Pour(const ObjectRef& item, const ObjectRef& resting, const ObjectRef& pouring,
                    const cook::ParticlesRef& stream) {
  PutIn(item, pouring);
  cook::timeHide(resting, kPourSeconds);
  StartRoutine(cook::hideObj(pouring, kPourSeconds));
  stream->Play();
}

void MealStep::PutIn(const ObjectRef& item, const ObjectRef& added) {
  cook::Enable(item, false);
  cook::Visible(added, true);
}

void MealStep::LayTable(std::initializer_list<ObjectRef> items) {
  // The list must not be empty. With onion, carrot and garlic, only the onion is enabled here; the
  // callers enable the others in turn.
  cook::Enable(*items.begin(), true);
  for (const ObjectRef& item : items) {
    cook::Visible(item, true);
    cook::reScale(item);
  }
}

void MealStep::SlideInOnce(const cook::AnimatorRef& tray, std::string_view state, bool& isIn) {
  if (!std::exchange(isIn, true)) cook::Animate(tray, state);
}

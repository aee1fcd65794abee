#include "game/recipes/meal/meal_step.h"

#include "engine/input/input.h"

void MealStep::Describe(Schema<MealStep>& schema) { schema.Methods(MEMBER(Main)); }

Vec3 MealStep::PointerThrough(const Ref<engine::Camera>& camera) {
  return camera->ScreenToWorld(engine::Input::PointerPosition());
}

void MealStep::SlideInOnce(const cook::AnimatorRef& tray, std::string_view state, bool& isIn) {
  if (!std::exchange(isIn, true)) cook::Animate(tray, state);
}

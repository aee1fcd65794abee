/*
 * Fades the cooked look in, frame by frame, from OnStove until offStove; both switch `burn`
 * together with the subclass's heat.
 */
#include "game/recipes/meal/frying_step.h"

#include "game/kit/extension_methods.h"

using namespace cook;

namespace {

constexpr float kCookingPerFrame = 0.005F;

}  // namespace

void FryingStep::Describe(Schema<FryingStep>& schema) {
  MealStep::Describe(schema);
  schema.Required(MEMBER(Slide), MEMBER(next))
      .AtLeast(2, MEMBER(Arrow))
      .Optional(MEMBER(burn))
      .Methods(MEMBER(OnStove), MEMBER(offStove));
}

void FryingStep::OnStove() {
  Visible(Arrow[0], false);
  SetHeat(true);
  Animate(Slide, "move");
  burn = true;
  StartRoutine(endStove(0));
}

void FryingStep::offStove() {
  Visible(Arrow[1], false);
  SetHeat(false);
  burn = false;
  Enable(next, true);
}

void FryingStep::OnFrame() {
  // The step is per frame, not per second: from alpha 0 it takes about 200 frames to reach 1.
  if (burn) ExtensionMethods::setAlpha(cooked, ExtensionMethods::getAlpha(cooked) + kCookingPerFrame);
}

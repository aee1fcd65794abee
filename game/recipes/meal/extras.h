// Extras: the things that the child places freely on the burger and the donut, from placing them to showing them again.
#pragma once

#include "engine/animation/box_trigger.h"
#include "game/recipes/meal/meal_step.h"

namespace cook {

/// A copy of `mould` under `bound`, at scale 1. The copy is tagged "ext"; the mould must not be.
ObjectRef placeExtra(const ObjectRef& mould, const ObjectRef& bound, Vec3 worldPosition);
/// Records the scene's objects tagged "ext", the first kMaxExtras of them, and gives their number.
int captureExtras(ExtraSprites& sprites, ExtraPositions& positions);
void rebuildExtras(const ObjectRef& mould, const ObjectRef& bound, const ExtraSprites& sprites,
                   const ExtraPositions& positions, int count);

}  // namespace cook

/// On the mould of the extras, beside a BoxTrigger: a copy can be moved, and goes when it leaves the dish's trigger.
/// An object named "Extra" always stays.
class drag : public MealStep, public engine::TriggerHandler {
 public:
  static void Describe(Schema<drag>& schema);

  void onDrag() { Follow(Owner()); }

 private:
  void OnTriggerExit(engine::BoxTrigger& other) override;
};

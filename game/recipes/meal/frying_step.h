// The base of the meal's stove scenes: while the stove is on, the cooked look fades in over the raw one.
//
// The scene decides when that is long enough: an event of `Slide`'s state "move" shows `Arrow` 1 and offers the knob.
#pragma once

#include "game/recipes/meal/meal_step.h"

class FryingStep : public MealStep {
 public:
  /// Subclasses describe `cooked` under their own name for it.
  static void Describe(Schema<FryingStep>& schema);

  void OnStove();
  void offStove();

 protected:
  /// Switches what the scene has of flames, bubbles and sounds.
  virtual void SetHeat(bool on) = 0;

  ObjectRef cooked;
  List<ObjectRef> Arrow;  ///< For turning it on, and off.

 private:
  void OnFrame() override;
  static Routine endStove(float) { co_return; }

  cook::AnimatorRef Slide;
  ObjectRef next;
  bool burn = false;
};

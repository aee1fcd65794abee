// The burger meal's own hub, from which the fries, the drink and the toy are added in that order.
#pragma once

#include "game/recipes/meal/meal_display.h"

/// Of `Icons`, the scene gives input to the first alone. Their targets, and that of `done`, are the scene's.
class B5 : public BurgerDisplay {
 public:
  static void Describe(Schema<B5>& schema);

  void toyBtns();
  void toySelect(int no);
  /// Serves the meal.
  void nextStep();

 private:
  void OnFirstFrame() override;

  List<ObjectRef> Icons;  ///< Fries, drink, toy.
  ObjectRef Glass, Toy, next, done;
  ObjectRef Had;  ///< Activated when the meal is served.
  cook::AnimatorRef Tray, Tray2;
  bool sideTray = false;
  List<SpriteRef> toySp;
  cook::ParticlesRef Star;
};

/// Keeps `shown` active for just as long as its own object takes input.
class WhileUsable : public Component {
 public:
  static void Describe(Schema<WhileUsable>& schema);

 private:
  void OnLateFrame() override;

  ObjectRef shown;
};

// The scenes around the meal's three dishes: its title, its hub and the final table.
#pragma once

#include "game/recipes/meal/meal_display.h"

/// The title: three things spring in before a turning ring.
class Mainmenu : public MealStep {
 public:
  static void Describe(Schema<Mainmenu>& schema);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  static Routine playBtn(float) { co_return; }

  ObjectRef circle, obj1, obj2, obj3;
};

/// The hub: each finished dish takes its placeholder's place and is ticked, and all three enable `next`.
class Selection : public MealDisplay {
 public:
  static void Describe(Schema<Selection>& schema);

  void setBurger();
  void setDonut() { ShowDonut(); }

 private:
  void OnFirstFrame() override;
  void TickOff(cook::Dish dish, const ObjectRef& finished) const;
  void PointAtNextDish() const;

  int a = 0, b = 0, c = 0;      ///< Whether the burger meal, the donut and the soup are done.
  List<ObjectRef> dummy, Tick;  ///< By dish.
  List<ObjectRef> Arrow;        ///< By dish, optional: the one of the first dish still to make is shown.
  ObjectRef fullBurger, fullDonut, Toy, fries, next;
};

/// The whole meal on the table.
class Final : public MealDisplay {
 public:
  static void Describe(Schema<Final>& schema);

  /// Forgets the meal; what is on screen stays.
  void reStart();

 private:
  void OnFirstFrame() override;
};

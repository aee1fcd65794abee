// Showing the meal as the child made it.
#pragma once

#include "game/recipes/meal/meal_step.h"

/// For the scenes in which the plate only stands by: gives its own image the chosen one.
class ChosenPlate : public Component {
 private:
  void OnCreated() override { cook::restoreSprite(Owner(), cook::Get().plate); }
};

/// The fries and the drink.
class SidesDisplay : public MealStep {
 public:
  static void Describe(Schema<SidesDisplay>& schema);

 protected:
  void ShowFries() const;
  void ShowDrink() const;

 private:
  ObjectRef Fry, gColor, Pipe, Umber, Fruit, Fruit2;
};

/// Serving the burger meal clears `fry` and `cool`, so that the next one starts with the fries again. This keeps the
/// served sides on the hub's and the final table.
class ServedSides : public SidesDisplay {
 private:
  void OnFirstFrame() override;
};

/// The burger, and those sides that are made and not yet served.
class BurgerDisplay : public SidesDisplay {
 public:
  static void Describe(Schema<BurgerDisplay>& schema);

 protected:
  void ShowBurger() const;

  ObjectRef extra;  ///< The mould of the rebuilt extras.

 private:
  ObjectRef Plate, Ham, Bottom, Top, bBound;
};

/// All three dishes.
class MealDisplay : public BurgerDisplay {
 public:
  static void Describe(Schema<MealDisplay>& schema);

 protected:
  void ShowDonut() const;
  void ShowSoup() const;

  ObjectRef Soup;

 private:
  ObjectRef Donut, Eye, Cream, coneLine, dBound;
};

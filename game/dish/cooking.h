// Cooking on screen: the cooked look fades in over one image, over groups of toppings, or over the whole pizza.
#pragma once

#include "game/dish/sauces.h"
#include "game/dish/topping.h"

class Cooking : public Component {
 public:
  static void Describe(Schema<Cooking>& schema);

  void Cook() { StartRoutine(CookAnimation()); }

  SceneEvent OnCompleted;

 private:
  Routine CookAnimation();

  Ref<engine::Image> _coocked;
  float _cookSpeed = 0.15F;
};

class CookGroup : public Component {
 public:
  static void Describe(Schema<CookGroup>& schema);

  void Cook();

 private:
  float _cookSpeed = 1;
  List<Ref<Topping>> _toppings;
};

/// On its first frame, cooks as many of the container's children as the omelette has fillings.
class CookOmeletteToppings : public Component {
 public:
  static void Describe(Schema<CookOmeletteToppings>& schema);

 private:
  void OnFirstFrame() override;

  ObjectRef _container;
};

/// Rebuilds the stored pizza on its first frame, and bakes it.
class PizzaState : public Component {
 public:
  static void Describe(Schema<PizzaState>& schema);

  void LoadPizza();
  /// Toppings that were added after LoadPizza stay raw.
  void Cook();
  void Reset();

  SceneEvent OnCooked;

 private:
  void OnFirstFrame() override { LoadPizza(); }
  Routine CookAnimation();

  Ref<Topping> _prefab;
  ObjectRef _container;
  Ref<Sauce> cheese, sauce;
  float _cookSpeed = 0;
  Ref<engine::Image> _cookedImage;
  List<Ref<Topping>> _toppingList;
};

// Topping the burger and closing it.
#pragma once

#include "game/recipes/meal/meal_step.h"

/// Tabs on `Tray` open pages of toppings on `Tray2`. `Extra` waits out of sight, carries the dragged topping and is the
/// mould of those that are placed. nextStep brings the bun on `Tray3`. The scene enables `next`.
class B4 : public MealStep {
 public:
  static void Describe(Schema<B4>& schema);

  void loadIcons(int bno);
  void extraDrag(int no);
  void endDrag();
  void setTop();
  void onDrag() { Follow(Top); }
  void nextStep();
  void endGame();

 private:
  void OnFirstFrame() override;

  ObjectRef Bottom, Ham, Top, topBtn, bottomBtn;
  List<SpriteRef> topBtnSp, bottomBtnSp, topSp;  ///< By bun.
  cook::AnimatorRef Tray, Tray2, Tray3;
  bool sideTray = false;
  List<ObjectRef> Icons;  ///< The pages.
  int lstTray = 0;        ///< The page that shows.
  ObjectRef Extra, Bound;
  Vec3 ePos{0};
  List<SpriteRef> extraSp;
  ObjectRef next, next2;
  ObjectRef Rev;  ///< Sounds when a topping is let go.
  bool spawnAfterDrag = true;
  bool oldSystem = true;  ///< Off: toppings are dragged through the main camera instead of `cam`.
};

/// Keeps its children in a heap: wherever one is let go, it glides onto the one before it, and `lid` onto them all.
class Pile : public Component {
 public:
  static void Describe(Schema<Pile>& schema);

 private:
  void OnFrame() override;
  void Glide(const ObjectRef& layer, float y) const;

  ObjectRef lid;       ///< Its parent's origin must be the pile's.
  float rise = 22;     ///< From one layer to the next,
  float height = 150;  ///< until the pile is this high and is squeezed instead.
  float spread = 14;   ///< How far a layer may lie off the middle.
};

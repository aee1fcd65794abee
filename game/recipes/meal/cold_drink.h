// The cold drink: a glass is put under one of four machines, filled, and then decorated.
#pragma once

#include "game/recipes/meal/meal_step.h"

/// `eGlass` and the `Hit` zones are siblings. The scene enables `next` when a fill state ends; both next buttons call
/// nextStep.
class C1 : public MealStep {
 public:
  static void Describe(Schema<C1>& schema);

  void dragGlass();
  void dropGlass();
  void onMachine(int no);
  /// From filling to decorating, and from there back to the burger meal.
  void nextStep();

  /// Opens a page: straws, umbrellas, fruit for the rim, fruit for the top.
  void setBtns(int bno);
  void beginDrag(int no);
  void dragItem(int no);
  void dropItem();

 private:
  static constexpr int kMachines = 4, kNoMachine = 6, kPages = 4, kPerPage = 4;

  void OnFirstFrame() override;
  static Routine enableNext(float) { co_return; }

  int step = 0;
  ObjectRef next, next2;

  ObjectRef machine, eGlass, Water;
  Vec3 ePos{0};
  List<ObjectRef> Hit;
  List<cook::AnimatorRef> glass;
  List<std::string> aniTxt{"fill1", "fill2", "fill3", "fill4"};
  List<SpriteRef> glassSp;
  int lstSelect = kNoMachine;  ///< Where the glass stands.

  ObjectRef fGlass, mGlass, Pipe, Umberla, Fruit, Fruit2;
  cook::AnimatorRef Tray, Tray2;
  bool sideTray = false;
  List<ObjectRef> Btns;
  List<SpriteRef> btnSp, itemSp;  ///< Page by page.
  int sh = 0;                     ///< The page that shows.
  int ex = 0;                     ///< The button that is dragged,
  Vec3 pos{0};                    ///< and where from.
};

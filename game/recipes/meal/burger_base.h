// The burger's first three scenes: the plate, the bun and the patty.
#pragma once

#include "game/recipes/meal/frying_step.h"

/// Choosing the plate. An event of `Tray`'s state "out" calls setBun, which leads on.
class B1 : public MealStep {
 public:
  static void Describe(Schema<B1>& schema);

  void ChangePlate(int bno);
  void nextStep();
  void setBun();

 private:
  static Routine changeDelay(float) { co_return; }

  cook::AnimatorRef Tray;
  ObjectRef Plate, next;
  List<SpriteRef> plateSprite;
};

/// Choosing the bun, whose halves then slide in on `Tray3`, and laying its bottom on the plate. The scene leads on
/// once `Tray` has played "out".
class B2 : public MealStep {
 public:
  static void Describe(Schema<B2>& schema);

  void setBun(int bno);
  /// 0 is the top half and 1 the bottom.
  void selectBun(int no);
  void nextStep();

 private:
  static Routine changeDelay(float) { co_return; }

  cook::AnimatorRef Tray, Tray3;
  bool downTray = false;
  ObjectRef topBtn, bottomBtn, Bottom, next;
  List<SpriteRef> topBtnSprite, bottomBtnSprite, BottomSp;  ///< By bun.
  int bunNo = 0;
};

/// Choosing the patty and frying it. `Ham2`, the cooked look, lies on `Ham` at alpha 0.
class B3 : public FryingStep {
 public:
  static void Describe(Schema<B3>& schema);

  void setHam(int bno);

 private:
  void SetHeat(bool on) override;

  cook::AnimatorRef Tray, Heat;
  ObjectRef Ham;
  List<SpriteRef> HamSp, Ham2Sp;
  cook::ParticlesRef Heat2, spark;
};

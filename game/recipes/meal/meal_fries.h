// The burger meal's fries: from the potato, through the oil, into their box.
#pragma once

#include "game/recipes/meal/frying_step.h"
#include "game/recipes/meal/knife_walk.h"

/// Four strokes over `Hit1` peel the potato, and three over `Hit2` cut it. `next` is enabled between the two, so a
/// scene that wants it cut keeps that button inactive until then.
class F1 : public KnifeWalk {
 public:
  static void Describe(Schema<F1>& schema);

  void clickPeeler();
  void dragPot1();
  void peelPot();
  void clickKnife();
  void dragPot2() { Wield(knife2); }
  void cutPot();

 private:
  static constexpr int kPeelings = 4, kCuts = 3;

  ObjectRef peel, Pot1, Pot2, Hit1, Hit2;
  List<SpriteRef> pot1Sp, pot2Sp;  ///< By the number of strokes made.
  int pCount = 0;
};

/// Deep frying. `fries2`, the golden look, starts at alpha 0.
class F2 : public FryingStep {
 public:
  static void Describe(Schema<F2>& schema);

 private:
  void OnFirstFrame() override { cook::Visible(Arrow[0], true); }
  void SetHeat(bool on) override;

  List<cook::ParticlesRef> Bubb;
  cook::ParticlesRef Bubb2;
};

/// Choosing a box from `Tray` brings the fries on `Tray3`; they are dragged into it.
class F3 : public MealStep {
 public:
  static void Describe(Schema<F3>& schema);

  void setBox(int no);
  void dragFry() { Follow(fryBtn); }
  void dropFry();
  void nextStep();

 private:
  ObjectRef Box, fryBtn, Fry, next;
  List<SpriteRef> boxSp;
  cook::AnimatorRef Tray, Tray3;
};

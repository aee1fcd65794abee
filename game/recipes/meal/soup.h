// The meal's soup, from the pot to the bowl. Its chicken is cut in chicken_cut.h.
#pragma once

#include "game/recipes/meal/pot_step.h"

/// Water, chicken, onion, carrot, garlic, nuts, pasta, vermicelli, sauce, coriander, mint (`Pudi`), salt, pepper and
/// the spoon, with `Arrow` 1 to 14 in that order.
class S2 : public PotStep {
 public:
  static void Describe(Schema<S2>& schema);

  void dragNuts() { Carry(tNuts, Arrow[kNuts]); }
  void dragPasta() { Carry(tPasta, Arrow[kPasta]); }
  void dragVerm() { Carry(tVerm, Arrow[kVerm]); }
  void dragCori() { Carry(tCori, Arrow[kCori]); }
  void dragPudi() { Carry(tPudi, Arrow[kPudi]); }

  void dropChick();
  void dropNuts() { AddAndOffer(tNuts, Nuts, kNuts, tPasta); }
  void dropPasta() { AddAndOffer(tPasta, Pasta, kPasta, tVerm); }
  void dropVerm() { AddAndOffer(tVerm, Verm, kVerm, tSauce); }
  void dropCori() { AddAndOffer(tCori, Cori, kCori, tPudi); }
  void dropPudi() { AddAndOffer(tPudi, Pudi, kPudi, tSalt); }

 private:
  static constexpr int kNuts = 6, kPasta = 7, kVerm = 8, kCori = 10, kPudi = 11;

  /// Offers the chicken.
  Routine waterFinish(float seconds) override;
  void setTable1() override { LayTable({tWater, tChick}); }
  void setTable3() override { LayTable({tNuts, tPasta, tVerm, tSauce}); }
  void setTable4() override { LayTable({tCori, tPudi, tSalt, tPepper}); }
  void AddAndOffer(const ObjectRef& item, const ObjectRef& added, int arrow, const ObjectRef& following) const;

  ObjectRef tNuts, tPasta, tVerm, tCori, tPudi;
  ObjectRef Nuts, Pasta, Verm, Cori, Pudi;
};

/// A bowl is chosen from `Tray`. The first nextStep serves it, and the second leads to the recipe menu.
class S3 : public MealStep {
 public:
  static void Describe(Schema<S3>& schema);

  void ChangeSoup(int bno);
  void nextStep();

 private:
  cook::AnimatorRef Tray;
  ObjectRef Soup, next, done;
  List<SpriteRef> soupSp;
  cook::ParticlesRef smoke, Star;
  int step = 0;
};

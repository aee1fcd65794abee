// The meal's donut until it is decorated: mixing, rolling and cutting, frying.
#pragma once

#include "game/recipes/meal/frying_step.h"

/// Two sets of three ingredients go into the bowl, and then the blender. Both sets use `Arrow` 0 to 2; the blender, 2.
///
/// It offers the flour, the sugar and the egg. The scene offers the others when a pour has ended, and ends the step.
class D1 : public MealStep {
 public:
  static void Describe(Schema<D1>& schema);

  void beginFlour() {}
  void dragFlour() { Carry(pFlour, Arrow[0]); }
  void dragCheese() { Carry(pCheese, Arrow[1]); }
  void dragSugar() { Carry(pSugar, Arrow[2]); }
  void dragWater() { Carry(pWater, Arrow[0]); }
  void dragCheese2() { Carry(pCheese2, Arrow[1]); }
  void dragEgg() { Carry(pEgg, Arrow[2]); }
  void dragBlend() { Carry(pBlend, Arrow[2]); }

  void dropFlour();
  void dropCheese() { AddCheese(pCheese, Cheese, pSugar); }
  void dropSugar();
  void dropWater();
  void dropCheese2() { AddCheese(pCheese2, Cheese2, pEgg); }
  void dropEgg();
  void dropBlend();

 private:
  void OnFirstFrame() override;
  void AddCheese(const ObjectRef& item, const ObjectRef& added, const ObjectRef& following) const;

  // The scene's animation events carry on from these.
  static Routine flourFinish(float) { co_return; }
  static Routine sugarFinish(float) { co_return; }
  static Routine waterFinish(float) { co_return; }
  static Routine eggFinish(float) { co_return; }
  static Routine blendFinish(float) { co_return; }
  static Routine blendInter(float) { co_return; }

  ObjectRef pFlour, pCheese, pSugar, pWater, pCheese2, pEgg, pBlend;  ///< On the table.
  ObjectRef Cheese, Cheese2;                                          ///< In the bowl.
  ObjectRef Flour, Sugar, Water;                                      ///< Vanish when theirs is poured.
  ObjectRef flourAni, sugarAni, waterAni;
  cook::ParticlesRef flourPart, sugarPart, waterPart, spoon;
  cook::AnimatorRef eggAni, blendAni;
  ObjectRef Mix;  ///< Sounds from the blending on.
  List<ObjectRef> Arrow;
};

/// `roller` widens `dough` to scale 1 while it is dragged over `hit`, its sibling. Then a cutter is dragged from
/// `Tray`, and `bBtn` is pressed twice: to cut, and to lift the cutter.
class D2 : public MealStep {
 public:
  static void Describe(Schema<D2>& schema);

  void dragDough();
  void beginDrag(int no);
  void dragBtn() { Follow(Btns[it]); }
  void dropBtn();
  void nextStep();
  void clearDonut();

 private:
  void OnFirstFrame() override;

  ObjectRef roller, dough, hit;
  Vec3 rPos{0};
  int ex = 0;  ///< 1 once it is rolled out.

  cook::AnimatorRef Tray;
  List<ObjectRef> Btns;
  int it = 0;            ///< The cutter that is dragged,
  Vec3 pos{0};           ///< and where it came from.
  ObjectRef Dye, Donut;  ///< The cutter on the dough, and what it cuts.
  List<SpriteRef> dyeSp, donutSp;

  ObjectRef bBtn, next, next2;
  List<ObjectRef> Arrow;  ///< For rolling, and for `bBtn`.
  int step = 0;
};

/// Frying. `Donut2`, the fried look, starts at alpha 0.
class D3 : public FryingStep {
 public:
  static void Describe(Schema<D3>& schema);

 private:
  void OnFirstFrame() override;
  void SetHeat(bool on) override;

  ObjectRef Donut, Boil;
  List<SpriteRef> donutSp;  ///< Fried, by cutter.
  List<cook::ParticlesRef> Bubb;
  cook::ParticlesRef Bubb2;
};

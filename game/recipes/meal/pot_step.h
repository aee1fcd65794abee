// The pot of the soup and of the spaghetti: the stove is lit, ingredients go in one by one, and it is stirred.
//
// `tX` is an ingredient on the table and `X` its look in the pot; all start at `alpha: 0, input: false`. Bind `dragX`
// to its drag and `dropX` to a release that counts: no drop tests where it is. Each drop offers the next thing.
// `Arrow`: 0 stove, 1 water, 2 chicken, 3 onion, 4 carrot, 5 garlic, 9 sauce, 12 salt, 13 pepper, 14 spoon.
#pragma once

#include "game/recipes/meal/meal_step.h"

class PotStep : public MealStep {
 public:
  static void Describe(Schema<PotStep>& schema);

  void onOffStove();

  void dragWater() { Carry(tWater, Arrow[kWater]); }
  void dragChick() { Carry(tChick, Arrow[kChick]); }
  void dragOnion() { CarryVegetable(kOnion); }
  void dragCarrot() { CarryVegetable(kCarrot); }
  void dragGarlic() { CarryVegetable(kGarlic); }
  void dragSauce() { Carry(tSauce, Arrow[kSauce]); }
  void dragSalt() { Carry(tSalt, Arrow[kSalt]); }
  void dragPepper() { Carry(tPepper, Arrow[kPepper]); }
  void dragSpoon() { Carry(tSpoon, Arrow[kSpoon]); }

  void dropWater();
  void dropOnion();
  void dropCarrot();
  void dropGarlic();
  void dropSauce();
  void dropSalt();
  void dropPepper();
  /// `next` is enabled when the stirring ends.
  void dropSpoon();

 protected:
  /// Indices of `Arrow`. A drop shows the arrow after its own.
  enum { kStove, kWater, kChick, kOnion, kCarrot, kGarlic, kSauce = 9, kSalt = 12, kPepper, kSpoon, kArrows };

  /// PutIn, and shows the arrow after `arrow`.
  void Add(const ObjectRef& item, const ObjectRef& added, int arrow) const;

  virtual Routine waterFinish(float seconds) = 0;
  /// The tables come after the stove is lit, the meat, the garlic, the sauce and the pepper.
  virtual void setTable1() = 0;
  void setTable2();
  virtual void setTable3() = 0;
  virtual void setTable4() = 0;
  void setTable5() { LayTable({tSpoon}); }

  ObjectRef tWater, tChick, tSauce, tSalt, tPepper;
  ObjectRef Chick;
  List<ObjectRef> Arrow;

 private:
  void OnFirstFrame() override;
  void CarryVegetable(int arrow);
  void AddVegetable(const ObjectRef& item, const ObjectRef& added, int arrow);
  void PlayBriefly(const cook::AnimatorRef& animator, std::string_view state, float seconds);
  static Routine spoonMix(float) { co_return; }

  ObjectRef Pan, Stove, onOff;
  List<SpriteRef> onSp;  ///< The knob: off, on.
  bool stoveStat = false;
  cook::ParticlesRef panSmoke, waterPart, spoonPart;

  ObjectRef tOnion, tCarrot, tGarlic, tSpoon;
  ObjectRef Onion, Carrot, Garlic, Sauce, Salt, Pepper;
  ObjectRef Water, Soup;  ///< Vanish when the water is poured, and when the stirring begins.
  ObjectRef waterAni;

  ObjectRef dummy;  ///< Waits out of sight, and is dragged in place of a vegetable.
  Vec3 dPos{0};
  List<SpriteRef> dummySp;  ///< Onion, carrot, garlic.

  cook::AnimatorRef saltAni, pepperAni, spoonAni;  ///< Play "pour1", "pour2" and "wake", and are then deactivated.
  ObjectRef Mix;                                   ///< Sounds from the stirring on.
  ObjectRef next;
};

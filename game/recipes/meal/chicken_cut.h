// Cutting the chicken, for the soup and for the spaghetti.
#pragma once

#include "game/recipes/meal/knife_walk.h"

/// Taking the knife shows stage 1 of `cChickSp`; each stroke over `Hit1` shows the next, and the last enables `next`.
class ChickenCut : public KnifeWalk {
 public:
  /// Subclasses describe `cChickSp`.
  static void Describe(Schema<ChickenCut>& schema);

  virtual void clickKnife();
  void dragChick() { Wield(knife2); }

 protected:
  ChickenCut() { cCount = 1; }

  /// True for the stroke that reaches the stage `last`.
  bool CutTowards(int last);

  List<SpriteRef> cChickSp;

 private:
  ObjectRef cChick, Hit1;
};

/// The soup's: six strokes, and then the knife goes.
class S1 : public ChickenCut {
 public:
  static void Describe(Schema<S1>& schema);

  void cutChick();
  void nextStep() { Scenes::Load("S2"); }

 private:
  static constexpr int kLastStage = 7;
};

/// The spaghetti's: as many stages as the scene gives. `knife2` starts under the pointer and stays at the end.
class Spaghetticut : public ChickenCut {
 public:
  static void Describe(Schema<Spaghetticut>& schema);

  void clickKnife() override;
  void cutChick() { CutTowards(cChickSp.Count() - 1); }
  void nextStep() { Scenes::Load("Spaghetti4"); }
};

// The spaghetti's pot.
#pragma once

#include "game/recipes/meal/pot_step.h"

/// Water, chicken, meat balls (`Arrow` 10), onion, carrot, garlic, salt, pepper, spoon.
///
/// The scene offers the chicken after the water, and the sauce whenever it likes; the sauce's drop springs `tSauce`
/// back into view, deaf. Arrows 2, 9 and 12 are only hidden here, and 10 is shown only by the sauce's drop. Arrows 6
/// (after the garlic) and 11 (after the meat balls) are only shown, and 7 and 8 are unused: give those an empty object.
class Spaghetticook : public PotStep {
 public:
  static void Describe(Schema<Spaghetticook>& schema);

  void dropChick();
  void dragBalls() { Carry(tBalls, Arrow[kBalls]); }
  void dropBalls();

 private:
  static constexpr int kBalls = 10;

  Routine waterFinish(float) override { co_return; }
  void setTable1() override { LayTable({tWater, tChick, tBalls}); }
  void setTable3() override { LayTable({tSalt, tPepper}); }
  void setTable4() override;

  ObjectRef tBalls, Balls;
};

// What the pumpkin pie carries from one scene to the next.

#include "engine/ui/image.h"
#include "tests/support/game_test.h"

namespace {

using PumpkinPieTest = test::GameTest;

// Chooses cream and then pecans, and expects each wedge of the three slices to wear the sprite
// that the second tap left.
TEST_F(PumpkinPieTest, EverySliceWearsTheLastDecorationChosen) {
  Launch("PumkinPie5");
  Run(1);
  const SpriteRef plain = Find<engine::Image>("Decoration")->sprite;
  Tap("Cream");
  Tap("Pecans");
  const SpriteRef chosen = Find<engine::Image>("Decoration")->sprite;
  ASSERT_NE(chosen, plain);

  Run(1);
  Tap("Next");
  Run(3);
  for (const char* slice : {"RightSlice", "LeftSlice", "FrontSlice"}) {
    // An empty slice would give the loop below nothing to check and would pass unseen.
    ASSERT_GT(Find(slice)->ChildCount(), 0) << slice;
    for (const ObjectRef& wedge : Find(slice)->Children()) {
      EXPECT_EQ(wedge->Get<engine::Image>()->sprite, chosen) << slice;
    }
  }
}

}  // namespace

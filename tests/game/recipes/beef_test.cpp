// The beef and bun steps, where the child or an ad interrupts what the hand shows.

#include "tests/support/game_test.h"

namespace {

using CutTest = test::GameTest;

TEST_F(CutTest, TheBunOpensOnlyAfterTheKnifeHasGoneThrough) {
  Open(R"(
- {name: Whole}
- {name: Open, active: false}
- {name: Next, active: false}
- {name: Knife, at: [-200, 0], size: 100, Button: {OnClick: Bun.CutObject}}
- {name: Rest, at: [200, 0], size: 100, Button: {OnClick: Bun.IsObjectCut}}
- {name: Bun, Cut: {nextButton: Next, bunCut: Open, bunUncut: Whole}})");
  Tap("Rest");
  Tap("Knife");
  EXPECT_TRUE(Shown("Whole") && !Shown("Open") && !Shown("Next"));
  Tap("Rest");
  EXPECT_TRUE(!Shown("Whole") && Shown("Open") && Shown("Next"));
}

}  // namespace

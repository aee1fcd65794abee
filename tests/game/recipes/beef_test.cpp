// The beef and bun steps, where the child or an ad interrupts what the hand shows.

#include <algorithm>

#include "game/kit/cues.h"
#include "game/kit/extension_methods.h"
#include "tests/game/rewards/reward_fixture.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

using CutTest = test::GameTest;
using BunTest = test::ShellTest;
using BeefTest = test::ShellTest;
using BeefWithAdsTest = test::ShellWithAdsTest;
using PropTableTest = test::RewardTest;

/// The one stage of the meat that is on show, else -1.
int CutsShown(const ObjectRef& stages) {
  const auto& all = stages->Children();
  const auto isShown = [](const ObjectRef& stage) { return stage->IsActive(); };
  // None on show and several on show both give -1, so an old stage left visible beside the new one
  // fails the comparison with the cut's number.
  if (std::ranges::count_if(all, isShown) != 1) return -1;
  // The uncut meat is child 0, so the index equals the number of cuts made.
  return (*std::ranges::find_if(all, isShown))->SiblingIndex();
}

// Makes eight cuts with an ad falling due at the first, fourth and eighth. After each one the
// stage must match the count, the knife must be back at rest and a cue must be showing.
TEST_F(BeefWithAdsTest, AnInterstitialBetweenTwoCutsLosesNothing) {
  Go("BeefFry");
  Drag("0", "Middle");
  const Vec2 rest = At("1");
  for (int cut = 1; cut <= 8; ++cut) {
    SCOPED_TRACE(cut);
    // Only after a long pause may an ad show again.
    const bool adIsDue = cut == 1 || cut == 4 || cut == 8;
    // Forty seconds make the pause long enough. Cuts 2 and 3, for instance, follow within a few
    // seconds of the one before and must bring no ad.
    if (adIsDue) Run(40);
    Drag("1", "Middle");
    // The fourth ad catches the child with the knife already in hand again.
    ASSERT_TRUE(WaitUntilShown("1", 2));
    // The knife is held 60 units from its rest when the ad opens, and it is let go while the ad
    // still covers the game, before CloseAd. It must be home again all the same, and the count
    // must not change.
    if (cut == 4) {
      host->Press(rest);
      host->MoveTo(rest + Vec2{-60, 0});
    }
    ASSERT_EQ(AnAdShows(), adIsDue);
    if (cut == 4) host->Release(rest + Vec2{-60, 0});
    if (adIsDue) CloseAd();
    Run(2);
    EXPECT_EQ(CutsShown(Find("Stages")), cut);
    EXPECT_LT(engine::Distance2D(At("1"), rest), 0.1);
    EXPECT_FALSE(Cue::Showing().empty());
  }

  for (const char* prop : {"2", "3", "4"}) {
    Drag(prop, "Middle");
    Run(2.2);
  }
  EXPECT_NEAR(ExtensionMethods::getAlpha(Find("Salted")), 0.955, 0.006);
  EXPECT_TRUE(Shown("Heap") && Shown("Next") && !Shown("Diced"));
}

// The first stage starts active and the other eight inactive, so index 8 is the last there is.
// Other fills the fields that the test does not look at.
TEST_F(BeefTest, AKnifeThatStaysWithinReachCutsOnceAtATimeAndEightTimesInAll) {
  Open(R"(
- use: Kitchen
- {name: Plate}
- {name: Other}
- {name: Knife, children: [{name: "1", at: [300, 0], size: 100,
                            Draggable: {Begin: Step.OnBeginDrag(self), Drag: Step.OnDrag, End: Step.OnEndDrag}}]}
- define: Stage
  object: {active: false}
- name: Stages
  children: [{}, {use: Stage}, {use: Stage}, {use: Stage}, {use: Stage}, {use: Stage}, {use: Stage}, {use: Stage}, {use: Stage}]
- {name: Actions, children: [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}]}
- name: Step
  BeefFry: {PropsArr: [Other, "1", Other, Other, Other], GameSnd: [drop, none, sprinkle, chop, stir], HandAnim: Hand,
            PlateHit: Plate, KnifeObj: Other, VisibleArr: Other, MeatPieceArr: Stages/*, AnimArrr: Actions/*,
            SaltObj: Other, PowderObj: Other, FinalPart: Other, FinalOutPut: Other, ArrowAnim: Other})");
  // Presses the knife, brings it to the plate at the origin, holds it there for the pause and lets
  // go. A pause of 0 releases it with no extra time in between.
  const auto strike = [&](double pause) {
    host->Press({300, 0});
    host->MoveTo({0, 0});
    Run(pause);
    host->Release({0, 0});
  };
  // Two strikes follow each other closely, yet the stage may move on by one. In the eighth round
  // the second strike rests on the plate for 1.2 seconds, which must not start a ninth cut.
  for (int cut = 1; cut <= 8; ++cut) {
    strike(0);
    strike(cut < 8 ? 0 : 1.2);
    Run(1.2);
    ASSERT_EQ(CutsShown(Find("Stages")), cut);
  }
}

// Parent and index are read before the drag, for comparison afterwards. A drop 146 units from the
// middle misses and one at 142 counts, so the edge of the target lies between the two.
TEST_F(BunTest, AMissedPropReturnsToItsParentAndItsPlaceAmongItsSiblings) {
  Begin("SloppyJoeFinal");
  const ObjectRef bowl = Find("0");
  const ObjectRef parent = bowl->Parent();
  const int index = bowl->SiblingIndex();
  const Vec2 home = At("0");

  Drag("0", At("Middle") + Vec2{146, 0});
  EXPECT_TRUE(bowl->Parent() == parent && bowl->SiblingIndex() == index);
  EXPECT_LT(engine::Distance2D(At("0"), home), 0.1);
  EXPECT_FALSE(Shown("Filling"));
  Drag("0", At("Middle") + Vec2{142, 0});
  EXPECT_TRUE(Shown("Filling") && !Shown("0"));
}

// The tabs are visited first, third, second, and Done must wait for a prop from the last of them,
// so the order is free but no category can be left out.
TEST_F(PropTableTest, EveryCategoryIsNeededAndAVideoFreesOnePropOfOneDish) {
  const auto open = [&](std::string_view tab) {
    Tap(tab);
    Run(0.5);
  };
  Launch("BeefDecore");
  Run(1);
  open("FirstTab");
  Drag("Props/3", "Beef");
  EXPECT_FALSE(Shown("Side"));
  // The same prop did nothing when dragged before the video. The saved key joins the scene's name
  // and the prop's number.
  Watch("Props/3");
  // The plate's rim is well outside the drop radius around its middle.
  Drag("Props/3", Vec2{-260, -120});
  EXPECT_EQ(SpriteOf("Side"), SpriteOf("Props/3"));
  EXPECT_EQ(engine::Prefs::GetInt("REWARDBeefDecore3"), 1);

  // A drop far from the plate adds nothing, while a tap on the same prop places it.
  open("ThirdTab");
  Drag("Props/8", Vec2{-420, 150});
  EXPECT_FALSE(Shown("Topping"));
  Tap("Props/8");
  EXPECT_TRUE(Shown("Topping") && !Shown("Done"));
  EXPECT_EQ(Find("Props/8")->Size(), Vec2(106, 106));
  open("SecondTab");
  Tap("Props/5");
  EXPECT_TRUE(Shown("Done"));

  // Prop 3 was freed in the other dish; here it must still be locked, so dropping it leaves
  // BunFace hidden.
  Launch("SloppyJoeDecore");
  Run(1);
  open("FirstTab");
  EXPECT_EQ(Find("Props/0")->Size(), Vec2(104, 104));
  Drag("Props/3", "Joe");
  EXPECT_FALSE(Shown("BunFace"));
}

// The first tap on Rest comes before the knife and must do nothing. The knife alone does not open
// the bun either: it takes the next tap on Rest to swap the pictures and show Next.
TEST_F(CutTest, TheBunOpensOnlyAfterTheKnifeHasGoneThrough) {
  Open(R"(
- {name: Whole}
- {name: Open, active: false}
- {name: Next, active: false}
- {name: Knife, at: [-200, 0], size: 100, Knife: {}, Button: {OnClick: Bun.CutObject}}
- {name: Rest, at: [200, 0], size: 100, Button: {OnClick: Bun.IsObjectCut}}
- {name: Bun, Cut: {nextButton: Next, bunCut: Open, bunUncut: Whole}})");
  Tap("Rest");
  Tap("Knife");
  EXPECT_TRUE(Shown("Whole") && !Shown("Open") && !Shown("Next"));
  Tap("Rest");
  EXPECT_TRUE(!Shown("Whole") && Shown("Open") && Shown("Next"));
}

}  // namespace

// The grilled chicken's and the grilled cheese's controllers, where a child strays from the hints.

#include "game/recipes/recipe_step.h"
#include "tests/support/game_test.h"

namespace {

using engine::Audio::TimesPlayed;

// The chicken tests start partway through one long scene by way of StartAfter, and the sandwich
// tests launch scenes of their own. Each makes a move that should not count, or a repeated one,
// and checks that the stage neither advances early nor finishes twice.
class GrillTest : public test::GameTest {
 protected:
  static bool Shows(std::string_view object, const std::string& sprite) {
    return ExtensionMethods::GetSprite(Find(object)) == Content::FindSprite(sprite);
  }
  /// Skips the chicken's stages up to the one that the done button `button` starts.
  void StartAfter(std::string_view button) {
    Launch("GrillChicken");
    Run(0.1);
    // The blending is hidden and the done button shown by hand, but the tap on it is real, so the
    // stage starts through the button's own action.
    Find("Blending")->SetActive(false);
    Find(button)->SetActive(true);
    Run(0.1);
    Tap(button);
    Run(0.5);
  }
};

TEST_F(GrillTest, AnIngredientWithAStandInCountsOnce) {
  Launch("GrillChicken");
  for (const char* item : {"Oil", "Tomato", "Garlic", "Ketchup", "Honey", "Lemons"}) {
    ASSERT_TRUE(WaitUntilShown("Hand")) << item;
    Drag(item, "Mouth");
  }
  EXPECT_TRUE(Shown("Lemons") && !Shown("Wedge"));
  // The lemons have already been dropped once in the loop. This second drag must not upset the
  // order: the spices are still taken next, and the herbs still bring up the blend arrow.
  Drag("Lemons", "Mouth");
  Run(3);
  Drag("Spices", "Mouth");
  EXPECT_TRUE(WaitUntilShown("SpicesIn", 2));

  ASSERT_TRUE(WaitUntilShown("Hand"));
  Drag("Herbs", "Mouth");
  EXPECT_TRUE(Shown("BlendArrow") && !Shown("Oil"));
}

TEST_F(GrillTest, GravyStaysWhereItMissedTheBowl) {
  StartAfter("BlendDone");
  Drag("Jar", "OilBowl");
  EXPECT_LT(ExtensionMethods::getDistance(Find("Jar"), Find("OilBowl")), 0.1F);
  // This drag sets out from the oil bowl, where the jar was left.
  Drag("Jar", "Marinade");
  EXPECT_TRUE(WaitUntilShown("PourDone", 2.2));
}

TEST_F(GrillTest, APieceIsDippedInPassingAndReturnsOtherwise) {
  StartAfter("PourDone");
  for (const char* piece : {"C1", "C2"}) {
    Drag("Knife", piece);
    Run(1.2);
    EXPECT_TRUE(Shows(piece, "grilled-chicken/scored-3"));
  }
  const Vec3 home = Find("C1")->Position();
  Drag("C1", "C2");
  EXPECT_LT(engine::Distance2D(Find("C1")->Position(), home), 0.01F);

  // The drop lies past the bowl, so the dip comes from crossing it. With C2 still undipped, the
  // stage is not done.
  Drag("C1", "Spices");  // beyond the bowl
  EXPECT_TRUE(Shown("Dipped1") && !Shown("DipDone"));
}

TEST_F(GrillTest, GrillingNeedsBothPiecesBrushedAndItsFullTime) {
  StartAfter("DipDone");
  Tap("Switch");
  Drag("InFront", "Left");
  Drag("Behind", "Right");
  Drag("Brush", "Left");
  // Brushing the left piece twice does not stand in for the right one, so nothing sizzles yet.
  Drag("Brush", "Left");
  EXPECT_TRUE(Shows("Left", "grilled-chicken/brushed") && !Shown("Sizzling"));

  Drag("Brush", "Right");
  Run(4);
  // Switching off after 4 seconds is too early: the sizzling goes on and Next stays hidden until
  // the arrow returns to the switch.
  Find("Step")->Send("OnOff");
  EXPECT_TRUE(Shown("Sizzling") && !Shown("Next"));
  ASSERT_TRUE(WaitUntilShown("SwitchArrow", 1));
  Run(0.1);
  Tap("Switch");
  EXPECT_TRUE(Shows("Right", "grilled-chicken/grilled") && Shows("GrillPan", "grilled-chicken/pan-done") &&
              Shown("Next"));
}

TEST_F(GrillTest, TheLastCutHandsOverOnce) {
  Launch("GrilledCheeseSandwich1");
  ASSERT_TRUE(WaitUntilShown("KnifeArrow"));
  Tap("Knife");
  EXPECT_TRUE(Shows("Loaf", "grilled-cheese/loaf-marked"));
  for (const std::string picture : {"loaf-1", "loaf-2", "loaf-3", "loaf-4"}) {
    EXPECT_EQ(TimesPlayed("ding"), 0);
    Tap("CuttingArea");
    Run(0.1);
    EXPECT_TRUE(Shows("Loaf", "grilled-cheese/" + picture)) << picture;
  }
  // A fifth cut is sent directly to the step; the loaf keeps its last picture and the ding is not
  // repeated.
  Find("Step")->Send("cutChick");
  Run(1);
  EXPECT_TRUE(Shows("Loaf", "grilled-cheese/loaf-4"));
  EXPECT_EQ(TimesPlayed("ding"), 1);
}

TEST_F(GrillTest, TheSandwichIsServedWithItsFillingsInOrder) {
  Launch("GrilledCheeseSandwich3");
  Run(0.5);
  Tap("hamItem");
  Tap("lettuceItem");
  Run(0.5);
  Tap("Next");
  ASSERT_TRUE(WaitUntilShown("SecondSlice"));
  Run(1);
  const List<ObjectRef> layers = Find("Fillings")->Children();
  ASSERT_EQ(layers.Count(), 2);
  EXPECT_TRUE(ExtensionMethods::GetSprite(layers[0]) == Content::FindSprite("grilled-cheese/ham"));
  // The ham was tapped first, so it lies lowest, with the lettuce above it and the second slice on
  // top.
  EXPECT_LT(layers[0]->Position().y, layers[1]->Position().y);
  EXPECT_LT(layers[1]->Position().y, Find("SecondSlice")->Position().y);
}

}  // namespace

// The splash over the loading screen.

#include "game/shell/splash.h"

#include "tests/game/shell/shell_fixture.h"

namespace {

// Reads the splash through the names of the objects that it builds, so those names and the wording
// of the messages are part of what these tests fix.
class SplashTest : public test::ShellTest {
 protected:
  static float Alpha(std::string_view name) { return Find<engine::CanvasGroup>(name)->Alpha(); }
  static std::string TextOf(std::string_view name) { return Find<engine::Text>(name)->text; }
};

// The pieces rise in one after another: after 0.75 seconds the title is complete and Pancakes is
// not, and by 1.1 seconds both are. Game time is stopped, so only real time can have moved them.
TEST_F(SplashTest, RisesInOnRealTimeWhileTheLoadingScreenFillsItsBar) {
  Launch("Loading");
  EXPECT_EQ(Alpha("Pancakes"), 0);
  // Starts 22 units below its resting height of -43 and climbs to it.
  EXPECT_EQ(Find("Pancakes")->AnchoredPosition(), Vec2(316, -43 - 22));
  Time::SetScale(0);
  Run(0.75);
  EXPECT_EQ(Alpha("Simmora in the Kitchen"), 1);
  EXPECT_LT(Alpha("Pancakes"), 1);
  Run(0.35);
  EXPECT_EQ(Alpha("Pancakes"), 1);
  EXPECT_NEAR(Find("Pancakes")->AnchoredPosition().y, -43, 5);

  // Bar and label must tell the same progress: a value of 0.5 would give a fill 210 wide and the
  // text 50%.
  const float progress = Find<engine::Slider>("Actual loading progress")->Value();
  EXPECT_GT(progress, 0.2);
  EXPECT_NEAR(Find("Mint fill")->Size().x, 420 * progress, 0.1);
  EXPECT_EQ(TextOf("Percentage"), fmt::format("{:.0f}%", progress * 100));
}

// The loading screen is disabled so that it does not move the slider, which the test sets itself.
TEST_F(SplashTest, AStillOneStaysLiveAndInsideTheSafeArea) {
  Open(
      "- {name: Splash, LoadingScreen: {enabled: false}, SimmoraSplashPresentation: {animate: false}, children: "
      "[{name: Old}]}");
  EXPECT_FALSE(Shown("Old"));
  EXPECT_EQ(Alpha("Pancakes"), 1);
  // The first two values lie on either side of 0.45, which shows that the message changes at the
  // bound itself and not just after it.
  for (const auto& [value, line] : {std::pair{0.4499F, "Warming up the kitchen"},
                                    {0.45F, "Adding a little sweetness"},
                                    {0.92F, "Almost ready to cook!"}}) {
    Find<engine::Slider>("Actual loading progress")->SetValue(value);
    Step();
    EXPECT_EQ(TextOf("Loading message"), line);
  }

  // The safe area starts at 256 and is 2304 wide, nine tenths of 2560, hence the scale of 0.9. Its
  // middle is at 1408, which is 128 pixels or 64 stage units right of the screen's middle.
  host->App().SetScreen({.size = {2560, 1440}, .safeArea = {256, 0, 2304, 1440}});
  Step();
  EXPECT_NEAR(Find("Kitchen artboard")->LocalScale().x, 0.9, 1e-4);
  EXPECT_NEAR(At("Kitchen artboard").x, 64, 0.01);
}

// With no loading screen on the object there is no progress to show, so the splash must add no
// children to it.
TEST_F(SplashTest, BuildsNothingWithoutALoadingScreen) {
  Open("- {name: Splash, SimmoraSplashPresentation: {}}");
  EXPECT_EQ(Find("Splash")->ChildCount(), 0);
}

}  // namespace

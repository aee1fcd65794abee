/*
 * Runs the LoadingScreen component in a small replacement of the AdFirst scene and measures when,
 * and whether, the AdSecond scene opens. Opening depends on a minimum wait, on the services being
 * ready and on a first ad that was closed, skipped or has failed, with a hard timeout over the
 * waiting. Tests set faults and mode first, then boot, because the faults are injected while the
 * app launches.
 */
#include "sdk/loading/loading_screen.h"

#include "tests/sdk/ads/ad_test.h"

namespace test {
namespace {

using ZelvoSDK::Loading::LoadingScreen;

class FirstScene : public AdTest {
 protected:
  void BeforeStart() override {
    for (const auto& [operation, fault] : faults) Faults::Get().Inject(operation, fault);
  }

  // The fields are appended to the component's own settings in the scene text, so a test changes
  // only what it is about. The override has to be in the options before Launch reads the scene.
  void Boot(const std::string& fields = {}) {
    options.contentOverrides["Scenes/AdFirst.yaml"] = R"(
- {name: Bar, size: [400, 20], Slider: {}}
- {name: Percent, Text: {}}
- {name: Loading, LoadingScreen: {progressBar: Bar, progressText: Percent, )" +
                                                      fields + "}}";
    Launch("AdFirst");
  }
  /// The game's table has a first-open ad from the second launch on.
  void BootAgain() {
    Launch();
    Boot();
  }

  static bool Opened() { return Scenes::Active().name == "AdSecond"; }
  // Gives up after 90 seconds with infinity, which fails any EXPECT_NEAR. The result is the
  // reading of the real clock, not the time since the call.
  double SecondsUntilOpened() { return host->RunUntil(Opened, 90) ? Time::RealNow() : INFINITY; }
  static const std::string& Percent() { return Find<engine::Text>("Percent")->text; }

  std::map<std::string, Fault> faults;
};

TEST_F(FirstScene, OpensTheGameAfterTheMinimumWaitWhenNoAdComes) {
  for (const AdMode each : {AdMode::All, AdMode::Rewarded, AdMode::None}) {
    mode = each;
    Boot();
    EXPECT_NEAR(SecondsUntilOpened(), 1.5, 0.05) << engine::NameOf(mode);
  }
  EXPECT_EQ(Logged("elapsed=1.5s, max=20.0s, firstClosed=False, skippedOrFailed=True, servicesReady=True."), 3);
}

TEST_F(FirstScene, TheBarStartsAtZeroClimbsSteadilyAndFillsOnlyAtTheEnd) {
  // With a wait of 5 seconds the bar is still at zero after 0.3, near 0.32 after 1.35 and at 98%
  // after 4.85.
  Boot("minWaitSeconds: 5");
  Run(0.3);
  EXPECT_EQ(Percent(), "0%");
  Run(1.05);
  EXPECT_NEAR(Find<engine::Slider>("Bar")->Value(), 0.32, 0.01);
  Run(3.5);
  EXPECT_EQ(Percent(), "98%");

  // Holds the last value the bar announced before the scene changed, as the slider cannot be read
  // once it is gone. A full bar is written as 1.000000.
  std::string last;
  Find<engine::Slider>("Bar")->OnValueChanged.Listen(Object::Stage(),
                                                     [&](float value) { last = std::to_string(value); });
  SecondsUntilOpened();
  EXPECT_EQ(last, "1.000000");
}

TEST_F(FirstScene, AServiceThatNeverGetsReadyIsNamedAndWaitedForUntilTheClampedTimeout) {
  faults["analytics.dependencies"] = Fault::Silence();
  // The requested 100 seconds are cut to 50. The waiting message appears 25 times in that span, so
  // once every two seconds.
  Boot("hardTimeoutSeconds: 100");
  EXPECT_NEAR(SecondsUntilOpened(), 50, 0.05);
  EXPECT_EQ(Logged("Waiting on services: Firebase"), 25);
}

TEST_F(FirstScene, AFirstAdThatComesTooLateNeverInterruptsTheGame) {
  // The ad would arrive at 25 seconds, after the timeout of 20. The screen abandons it, and 30
  // more seconds make sure that it has come without being shown.
  faults["native.load"] = Fault::Late(25);
  BootAgain();
  EXPECT_NEAR(SecondsUntilOpened(), 20, 0.05);
  EXPECT_EQ(Logged("abandoning it"), 1);
  Run(30);
  EXPECT_EQ(LocalAds::ShowingFullScreen(), 0);
  EXPECT_TRUE(Ads().IsAdReady(AdType::Rewarded));
}

TEST_F(FirstScene, WaitsForAFirstAdOnScreenPastTheTimeout) {
  BootAgain();
  // Twice the timeout passes with the ad open; only closing it may open the game.
  Run(40);
  EXPECT_FALSE(Opened());
  CloseAd();
  EXPECT_TRUE(Opened());
  EXPECT_EQ(Logged("firstClosed=True"), 1);
}

TEST_F(FirstScene, TheTargetCanBeAPathAndABadOneIsReported) {
  Boot("targetScenePath: Scenes/Selection.yaml");
  Run(2);
  EXPECT_EQ(Scenes::Active().name, "Selection");

  // An unknown name, the index of the loading scene itself and an index out of range. Each must
  // leave the player in AdFirst, even after the 20 second timeout, and log one invalid target.
  for (const char* bad : {"targetScenePath: Nowhere", "targetSceneBuildIndex: 0", "targetSceneBuildIndex: 9999"}) {
    Boot(bad);
    Run(25);
    EXPECT_EQ(Scenes::Active().name, "AdFirst") << bad;
  }
  ExpectLog("Target index 0 equals current scene!");
  ExpectLog("[Loading] Invalid target scene.");
  EXPECT_EQ(Logged("[Loading] Invalid target scene."), 3);
}

TEST_F(FirstScene, ALaterLoadingScreenIsPresentedAndThenDestroysItself) {
  Boot();
  SecondsUntilOpened();
  int presented = 0;
  LoadingScreen::ConfigurePresentation().Listen(Object::Stage(), [&](LoadingScreen&) { ++presented; });
  // The same scene is loaded again within one launch, after the first screen has done its work.
  // This later screen is offered to the presentation hook once, removes its object and does not
  // move on to the game scene.
  Scenes::Load("AdFirst");
  Run(3);
  EXPECT_EQ(presented, 1);
  EXPECT_FALSE(Object::Find("Loading"));
  EXPECT_FALSE(Opened());
}

}  // namespace
}  // namespace test

/*
 * Drives scene switches through the SwitchScene component on the object "Go" and measures them in
 * the host's own time. The constructor puts three small scenes in place of content files, and
 * OpenWithCover opens a scene that also brings the SceneCover. A test then asks for a load, lets
 * the SecondsUntil helpers step the host until a scene or the cover has changed, and compares the
 * elapsed time with what that kind of load should take. The remaining tests cover requests made at
 * a bad moment, loads that fail, loads without a cover, and the capture calls.
 */
#include "engine/input/input.h"
#include "framework/house_ads/switch_scene.h"
#include "framework/kestrova_manager.h"
#include "framework/loading_screen/game_scene_loader.h"
#include "framework/loading_screen/loading_screen.h"
#include "framework/loading_screen/loading_services.h"
#include "framework/register.h"
#include "tests/support/test_app.h"

namespace Kestrova::LoadingScreen {
namespace {

constexpr double kFewFrames = 0.1;

class SceneSwitchTest : public test::AppTest {
 protected:
  SceneSwitchTest() {
    RegisterFramework(registry);
    options.contentOverrides["Scenes/Broth.yaml"] = R"(
- {name: Go, size: [200, 200], SwitchScene: {}, Button: {OnClick: [self.LoadLevelWithLoadingScreen(Toast)]}}
)";
    options.contentOverrides["Scenes/Toast.yaml"] = "[{use: SceneCover}, {name: Go, SwitchScene: {}}]";
    // Names a component that is not registered, so this scene is found but cannot be built.
    options.contentOverrides["Scenes/Burnt.yaml"] = "- NoSuchComponent: {}";
  }

  void OpenWithCover() { Open("[{use: SceneCover}, {name: Go, SwitchScene: {}}]"); }
  static HouseAds::Api::SwitchScene& Switcher() { return *Find<HouseAds::Api::SwitchScene>("Go"); }

  // A wait that reaches the limit records a failure but does not stop the test, and the time spent
  // is still returned.
  double SecondsUntil(const std::function<bool()>& done) {
    const double start = Time::Now();
    EXPECT_TRUE(host->RunUntil(done, 10));
    return Time::Now() - start;
  }
  double SecondsUntilScene(const std::string& name) {
    return SecondsUntil([&] { return Scenes::Active().name == name; });
  }
  double SecondsUntilUncovered() {
    return SecondsUntil([] { return !Shown("CoverCanvas") && !Shown("LoaderOverlay"); });
  }
};

TEST_F(SceneSwitchTest, CoveredLoadsKeepTheirTimesAndShutThePointerOut) {
  OpenWithCover();
  // The variant with an ad holds the cover for about 5 seconds before the scene changes, against 1
  // second for the plain variant tapped below.
  Switcher().LoadLevelWithLoadingScreenAndAd("Broth");
  EXPECT_TRUE(Shown("LoaderOverlay") && Shown("Curtains") && Shown("Simmering"));
  host->PressBack();
  EXPECT_FALSE(engine::Input::BackPressed()) << "the cover takes the back key too";
  EXPECT_NEAR(SecondsUntilScene("Broth"), 5, kFewFrames);
  Step();
  EXPECT_FALSE(Shown("LoaderOverlay") || Shown("Simmering"));
  // The overlay has gone but the cover has not, so no object may take the pointer yet.
  EXPECT_TRUE(engine::Input::Targets().empty());
  EXPECT_NEAR(SecondsUntilUncovered(), 1, kFewFrames);

  // Broth has no SceneCover of its own, so a covered load from here shows that the first cover
  // outlived the scene change.
  Tap("Go");
  EXPECT_NEAR(SecondsUntilScene("Toast"), 1, kFewFrames);
  EXPECT_NEAR(SecondsUntilUncovered(), 0.5, kFewFrames);
  host->PressBack();
  EXPECT_TRUE(engine::Input::BackPressed());
}

TEST_F(SceneSwitchTest, ASceneThatBringsItsOwnCoverDoesNotReplaceTheFirst) {
  OpenWithCover();
  // Both are taken before the load, so that the checks below compare identity and not just
  // presence.
  const auto screen = Impl::LoadingScreen::Instance();
  const auto overlay = GameSceneLoader::instance();
  Switcher().LoadLevelWithLoadingScreen("Toast");
  Run(7);
  ASSERT_TRUE(screen && overlay);
  EXPECT_EQ(KestrovaManager::LoadingScreenHandler().LoadingScreen().Get(), screen.Get());
  EXPECT_EQ(GameSceneLoader::instance(), overlay);
  EXPECT_EQ(Object::FindAll<GameSceneLoader>(true).Count(), 1);
  EXPECT_EQ(Object::FindAll<Impl::LoadingScreen>(true).Count(), 1);
}

TEST_F(SceneSwitchTest, ARequestToTheBusyScreenLeavesTheOverlayAsItWas) {
  OpenWithCover();
  Switcher().LoadLevelWithLoadingScreen("Broth");
  // Comes while Broth is still loading and must be dropped, not queued.
  Switcher().LoadLevelWithLoadingScreen("Toast");
  SecondsUntilScene("Broth");
  Step();
  // Comes after the scene has changed but while the cover is still clearing, so the screen is
  // still busy.
  Switcher().LoadLevelWithLoadingScreen("Toast");
  EXPECT_FALSE(Shown("LoaderOverlay"));
  // Longer than a plain load and its uncovering together, so a queued Toast would have appeared by
  // now.
  Run(3);
  EXPECT_EQ(Scenes::Active().name, "Broth");
  EXPECT_FALSE(Shown("CoverCanvas"));
}

TEST_F(SceneSwitchTest, ALoadThatFailsUncoversTheScreen) {
  OpenWithCover();
  // The first name has no scene behind it, while the second fails during building.
  for (const char* scene : {"Nowhere", "Burnt"}) {
    Switcher().LoadLevelWithLoadingScreen(scene);
    SecondsUntilUncovered();
    EXPECT_EQ(Scenes::Active().name, "Fixture");
    ExpectLog(scene);
  }
}

TEST_F(SceneSwitchTest, AFakeLoadLastsAtLeastASecondOfGameTime) {
  OpenWithCover();
  // Asks for 0.2 seconds and gets a full one. Half a second gives 50 percent, the 3 seconds at
  // scale 0 add nothing, and the remaining half second plus half a second of uncovering make the 1
  // second expected at the end.
  KestrovaManager::LoadingScreenHandler().ShowFakeLoadingScreen(0.2F, false);
  Run(0.5);
  Time::SetScale(0);
  Run(3);
  EXPECT_NEAR(Impl::LoadingScreen::Instance()->Progress(), 50, 5);
  Time::SetScale(1);
  EXPECT_NEAR(SecondsUntilUncovered(), 1, kFewFrames);
}

TEST_F(SceneSwitchTest, WithoutACoverTheSceneLoadsAtOnce) {
  Launch("Broth");
  Tap("Go");
  EXPECT_LT(SecondsUntilScene("Toast"), kFewFrames);

  Api::SceneLoader loader;
  // An additive load keeps Toast open, hence two levels.
  loader.LoadScene("Broth", Api::LoadMode::Additive);
  Step();
  EXPECT_EQ(loader.LevelCount(), 2);
}

TEST_F(SceneSwitchTest, EndCaptureShowsWhatStartCaptureHid) {
  Open("[{name: Canvas}, {name: Go, SwitchScene: {}}]");
  Switcher().StartCapture();
  // The second call finds Canvas already hidden and must not forget that the first one hid it.
  Switcher().StartCapture();
  EXPECT_FALSE(Shown("Canvas"));
  Switcher().EndCapture();
  EXPECT_TRUE(Shown("Canvas"));
}

}  // namespace
}  // namespace Kestrova::LoadingScreen

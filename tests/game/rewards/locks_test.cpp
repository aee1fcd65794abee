// The rewarded unlock, played with the pointer on the Locks template.

#include "engine/audio/audio_source.h"
#include "tests/game/rewards/reward_fixture.h"

namespace {

namespace Prefs = engine::Prefs;

// Unlocks things by watching sample videos, both in the real Pancakes3 scene and in a small scene
// of three locked things. The record is a string saved under the scene's name with one digit for
// each thing, where 1 means open. Most tests open a scene, tap a lock through the fixture's video
// helpers, and then read the record or try the item.
class LocksTest : public test::RewardTest {
 protected:
  void OpenPancakes() {
    Launch("Pancakes3");
    Run(1);
  }

  /// Whether a drag of the cream, the second locked thing, adds a topping.
  bool CreamWorks() {
    // A successful try leaves its topping behind, so the count is compared with the one just
    // before, not with zero.
    const int before = Find("Toppings")->ChildCount();
    Drag("CreamItem", "Area");
    return Find("Toppings")->ChildCount() > before;
  }

  /// Three locked things, "A" to "C". `fields` go to the keeper.
  void OpenThree(const std::string& fields = "", const std::string& scene = "Fixture") {
    Open(fmt::format(R"(
- use: Kitchen
- {{name: A, at: [-300, 0]}}
- {{name: B}}
- {{name: C, at: [300, 0]}}
- {{use: Locks, with: {{items: [A, B, C]}}, RewardManager: {{{}}}}}
)",
                     fields),
         scene);
  }
};

TEST_F(LocksTest, AWatchedVideoUnlocksTheItemForGood) {
  OpenPancakes();
  EXPECT_EQ(Prefs::GetString("Pancakes3"), "00");
  EXPECT_FALSE(CreamWorks());

  Watch("CreamItem");
  EXPECT_EQ(Find("Toppings")->ChildCount(), 0) << "the tap went through the lock";
  EXPECT_EQ(engine::Audio::TimesPlayed("unlock"), 1);
  EXPECT_TRUE(CreamWorks());

  // What is on disk now is all that a killed app would leave.
  Run(1.1);
  const std::string file(Prefs::kFileName), onDisk = data.Read(file);
  Quit();
  // Quitting may write the file again, so the copy taken earlier is put back over it.
  data.Write(file, onDisk);

  OpenPancakes();
  EXPECT_TRUE(CreamWorks());
  EXPECT_TRUE(Shown("RewardBtn-0"));
  EXPECT_FALSE(Shown("RewardBtn-1"));
}

TEST_F(LocksTest, WithoutAVideoThePopupShowsAndCloses) {
  // The registry without ads must be in place before the game is launched.
  registry = app::MakeRegistry({.platform = {.ads = platform::local::AdMode::None}});
  OpenPancakes();
  for (const char* closer : {"NoVideoPopupButton", "StrawberryItem"}) {
    Tap("CreamItem");
    ASSERT_TRUE(Shown("NoVideoPopup"));
    Tap(closer);
    EXPECT_FALSE(Shown("NoVideoPopup"));
  }
  // The tap on the strawberry closed the popup and did nothing more.
  EXPECT_EQ(Find("Toppings")->ChildCount(), 0);
  EXPECT_FALSE(CreamWorks());
}

TEST_F(LocksTest, AVideoClosedEarlyUnlocksNothing) {
  OpenPancakes();
  StartVideo("CreamItem");
  Run(1.5);
  CloseVideo();
  Run(5);
  EXPECT_EQ(Prefs::GetString("Pancakes3"), "00");
  EXPECT_FALSE(CreamWorks());
}

TEST_F(LocksTest, ARewardAfterTheSceneWasLeftTouchesNothing) {
  OpenPancakes();
  StartVideo("CreamItem");
  // The scene is loaded again under the playing video, so the reward falls due when the keeper
  // that asked for it is gone.
  Scenes::Load("Pancakes3");
  Run(LocalAds::kRewardSeconds + 0.5);
  // The reward must have come by now, or the checks below would prove nothing.
  ASSERT_FALSE(LocalAds::IsRewardPending());
  CloseVideo();
  EXPECT_EQ(Prefs::GetString("Pancakes3"), "00");
  EXPECT_FALSE(CreamWorks());
}

TEST_F(LocksTest, AnUnlockKeepsTheOthersWhateverTheRecordsLength) {
  const struct {
    const char *fields, *before, *after;
  } cases[] = {{"", "1", "101"}, {"", "x1011", "x11"}, {"rewardOnStart: false", "110", "111"}};
  Launch();
  for (const auto& [fields, before, after] : cases) {
    Prefs::SetString("Fixture", before);
    OpenThree(fields);
    Watch("C");
    EXPECT_EQ(Prefs::GetString("Fixture"), after);
  }
}

TEST_F(LocksTest, AResetWipesEveryRecordAndStartsThisOneShut) {
  Launch();
  Prefs::SetString("Fixture", "111");
  Prefs::SetInt("REWARDDress2", 1);
  OpenThree("resetAll: true");
  EXPECT_EQ(Prefs::GetString("Fixture"), "000");
  EXPECT_FALSE(Prefs::Has("REWARDDress2"));
  EXPECT_TRUE(Shown("RewardBtn-1"));
}

TEST_F(LocksTest, TheWatchPopupPlaysOnlyForARememberedLock) {
  OpenThree();
  ASSERT_TRUE(host->RunUntil(IsVideoReady, 20));
  Find("WatchPopup")->SetActive(true);
  Tap("WatchPopupButton");
  Run(1);
  EXPECT_FALSE(Shown("WatchPopup"));
  EXPECT_EQ(LocalAds::ShowingFullScreen(), 0);

  // Closing early gives no reward but leaves B remembered, so the popup's button can play for it:
  // "010".
  StartVideo("B");
  Run(1.5);
  CloseVideo();
  Find("WatchPopup")->SetActive(true);
  Watch("WatchPopupButton");
  EXPECT_EQ(Prefs::GetString("Fixture"), "010");
}

TEST_F(LocksTest, LocksAndPopupsAreSizedByTheScenesName) {
  const struct {
    const char* scene;
    float first, second, popup;
  } cases[] = {{"PokeBowl1", 1.2F, 0.4F, 1}, {"Large", 1.2F, 1.2F, 1}, {"Cake4", 0.4F, 0.4F, 0.76F}};
  for (const auto& [scene, first, second, popup] : cases) {
    OpenThree("levelsAvoided: [PokeBowl1, Large]", scene);
    EXPECT_EQ(Find("RewardBtn-0")->LocalScale().x, first) << scene;
    EXPECT_EQ(Find("RewardBtn-1")->LocalScale().x, second) << scene;
    EXPECT_EQ(Find("NoVideoPopup")->LocalScale().x, popup) << scene;
  }
}

}  // namespace

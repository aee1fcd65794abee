// The pieces that older scenes carry: a second top bar, ad and mute hooks that do nothing, a label for the last
// video, a loading button without a scene of its own and a more-games button.

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/more_games/more_games_manager.h"
#include "game/rewards/reward_status.h"
#include "game/shell/inert.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

// Builds small scenes out of the old components and checks them against the pieces of the current
// shell that run beside them.
class OlderPiecesTest : public test::ShellTest {
 protected:
  static std::string Look(std::string_view name) { return Find<engine::Image>(name)->sprite->name; }
};

// In this old component the Music fields belong to the effects button and the BG fields to the
// tune's. Clink is tagged Music, yet it follows the effects button: the tag does not make it a
// tune.
TEST_F(OlderPiecesTest, AnOlderBarMutesLikeTheNewOneAndShowsItOnItsOwnButtons) {
  Begin("Selection");
  Open(R"(
- {name: OldBar, TopPanel: {MusicBtn: OldSound, BGBtn: OldMusic, MusicSpSwap: [ui/sound, ui/sound-off],
                            BgSpSwap: [ui/music, ui/music-off]}}
- {name: OldSound, at: [-200, 0], size: 120, Image: {}, Button: {OnClick: [OldBar.MuteSFXSound]}}
- {name: OldMusic, at: [200, 0], size: 120, Image: {}, Button: {OnClick: [OldBar.MuteBGSound]}}
- {name: Clink, tag: Music, AudioSource: {}})");
  Tap("OldMusic");
  Step();
  EXPECT_TRUE(Find<engine::AudioSource>("KitchenMusic")->IsMuted());
  EXPECT_FALSE(Find<engine::AudioSource>("Clink")->IsMuted());
  EXPECT_EQ(Look("OldMusic") + " " + Look("OldSound"), "ui/music-off ui/sound");
  // The tap was on the old bar's button, so the new bar's picture can only have changed through
  // state that both read.
  EXPECT_EQ(Look("BarMusic"), "ui/music-off") << "both bars show the one flag";

  // Flips both at once: the tune comes back and the effects go, which shows that neither button of
  // the old bar drives the other's flag.
  Tap("OldSound");
  Tap("OldMusic");
  Step();
  EXPECT_EQ(Look("OldMusic") + " " + Look("OldSound"), "ui/music ui/sound-off");
  EXPECT_TRUE(Find<engine::AudioSource>("Clink")->IsMuted());
}

// Loads each old component with the fields that scenes give it, then sends the messages that those
// scenes send. The point is that the fields and method names are still accepted, while scene, ads
// and mute pictures stay as they were.
TEST_F(OlderPiecesTest, InertHooksAnswerTheirScenesAndChangeNothing) {
  Begin("Selection");
  Open(R"(
- {name: Mediation, ChiefMediationHandler: {Android_App_id: app-id, Android_Banner_id: banner-id}}
- {name: Hooks, ShowInterstitialAd: {}, ButtonHideBanner: {}, RewardButtonScence: {panelLoading: Label}}
- {name: Mute, MuteSound: {SpSwap: [ui/sound, ui/sound-off]}}
- {name: BgMute, bgMute: {}}
- {name: Label, Text: {}, TestCode_RequestVideoReward: {RewardVideoText: self}}
- {name: Home, size: 200, Image: {}, Button: {}, SwitchScene: {}, LoadSceneBase: {}})");
  // Instance() must give the component that this scene placed, not another one made on demand.
  EXPECT_EQ(ChiefMediationHandler::Instance(), Find<ChiefMediationHandler>("Mediation"));
  EXPECT_EQ(TestCode_RequestVideoReward::Instance(), Find<TestCode_RequestVideoReward>("Label"));
  EXPECT_EQ(Find<engine::Text>("Label")->text, "Reward video status: ");

  // Pairs of an object and the message sent to it. Nothing is checked inside the loop; the three
  // expectations after the tap on Home cover the whole list together.
  for (const auto& [object, method] : std::vector<std::pair<std::string, std::string>>{
           {"Hooks", "ShowAd"},
           {"Mute", "muteSound"},
           {"BgMute", "muteSound"},
           {"Mediation", "RequestBanner"},
           {"Mediation", "RequestInterstitial"},
           {"Mediation", "RequestNativeExpressAdView"},
           {"Mediation", "RequestRewardBasedVideo"},
           {"Mediation", "ShowInterstitial"},
           {"Mediation", "ShowRewardBasedVideo"},
       }) {
    Find(object)->Send(method);
  }
  Tap("Home");
  // Leaves three seconds for a delayed scene change or advertisement to turn up before looking for
  // one.
  Run(3);
  EXPECT_EQ(Scenes::Active().name, "Fixture") << "a loading button without a scene stays";
  EXPECT_EQ(test::LocalAds::ShowingFullScreen(), 0);
  EXPECT_EQ(Look("BarMusic"), "ui/music");

  // Each outcome replaces the one before: after GiveNoReward the label holds the prefix and the
  // second message only, with nothing left of the first.
  Find("Label")->Send("GiveReward");
  EXPECT_EQ(Find<engine::Text>("Label")->text, "Reward video status: ONCOMPLETE Reward has been given!");
  Find("Label")->Send("GiveNoReward");
  EXPECT_EQ(Find<engine::Text>("Label")->text, "Reward video status: ONFAILED Reward has not been given!");

  ChiefMediationHandler::Instance()->HandleRewardBasedVideoStarted();
  ExpectLog("HandleRewardBasedVideoStarted event received");
  Go("Selection");
  EXPECT_TRUE(ChiefMediationHandler::Instance()) << "it is kept across scenes";
}

// The same button is tried twice, first with no manager and then with one. The first tap must not
// bring the manager into being by asking for it.
TEST_F(OlderPiecesTest, AnOlderMoreGamesButtonOpensThePageOnlyWhereThereIsOne) {
  Begin("Selection");
  const std::string scene = "- {name: Promo, size: 200, Image: {}, MoreButtonClick: {}}";
  Open(scene);
  Tap("Promo");
  EXPECT_FALSE(Object::Find("MoreGamesManager")) << "nothing opens, and nothing is made";

  // Called for its effect alone: from here on there is a manager for the button to find.
  Kestrova::MoreGames::MoreGamesManager::Instance();
  // Opened under another scene name, so the button is built afresh now that the manager exists.
  // The page must still wait for the tap.
  Open(scene, "Later");
  EXPECT_FALSE(Shown("PreLoader"));
  Tap("Promo");
  EXPECT_TRUE(Shown("PreLoader"));
}

}  // namespace

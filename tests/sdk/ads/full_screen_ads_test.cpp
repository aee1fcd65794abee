// Full-screen requests: their results, their timeout and overlay, their pacing, and who may end them.
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "platform/connectivity.h"
#include "tests/sdk/ads/ad_test.h"

namespace test {
namespace {

using testing::ElementsAre;

// "Slow" and "NATIVE_first" share the unit "slow", so they wait equally long and differ only by
// key. "Empty" has no unit ids, which leaves it nothing to load.
constexpr const char* kTable = R"(
placements:
  - {key: Interstitial, standardFormat: Interstitial, androidStandardIds: [inter], preload: true}
  - {key: Slow, standardFormat: Interstitial, androidStandardIds: [slow]}
  - {key: Other, standardFormat: Interstitial, androidStandardIds: [other]}
  - {key: Native, androidNativeIds: [native], preload: true}
  - {key: NATIVE_first, standardFormat: Interstitial, androidStandardIds: [slow]}
  - {key: Empty, standardFormat: Interstitial}
  - {key: Rewarded, standardFormat: Rewarded, androidStandardIds: [video], preload: true}
  - {key: RewardedInter, standardFormat: RewardedInterstitial, androidStandardIds: [stand-in]}
  - {key: AppOpen, standardFormat: AppOpen, androidStandardIds: [open], autoShowOnAppForeground: true}
  - {key: MREC, format: MREC, standardFormat: MREC, androidStandardIds: [mrec]}
)";

class FullScreenAds : public AdTest {
 protected:
  FullScreenAds() {
    UseTable(kTable);
    // Looks the map up on every load, so a test may change `loadFaults` without replacing the
    // script. The check with `contains` keeps the subscript from adding entries for other units.
    script = [this](const AdCall& call) {
      return call.step == AdStep::Load && loadFaults.contains(call.adUnitId) ? loadFaults[call.adUnitId] : Fault{};
    };
  }

  std::map<std::string, Fault> loadFaults{{"slow", Fault::Late(20)}};
};

TEST_F(FullScreenAds, RefusalsComeAtOnceAndLeaveTheRunningRequestAlone) {
  Start();
  // No frame runs between the request and the check, so each refusal must arrive before ShowFull
  // returns.
  for (const char* key : {"", "Unknown", "MREC", "Empty"}) {
    EXPECT_EQ(ShowFull(key), kFailed) << key;
    EXPECT_FALSE(Ads().IsFullScreenAdBusy() || OverlayShown()) << key;
  }

  GameConfig::Get().InReview = true;
  // ShowAd gives no result. Had it started an ad here, the request for "Other" below would be
  // refused as busy and `first` could not succeed.
  Ads().ShowAd(AdType::Interstitial);
  EXPECT_EQ(ShowReward(), kFailed);
  GameConfig::Get().InReview = false;

  const Outcome& first = ShowFull("Other");
  // The second request is refused twice: here while the first is still loading, and again after
  // four steps. The final kSucceeded shows that neither refusal touched the first one.
  EXPECT_EQ(ShowReward(), kFailed);
  EXPECT_TRUE(OverlayShown());
  Step(4);
  EXPECT_EQ(ShowReward(), kFailed);
  CloseAd();
  EXPECT_EQ(first, kSucceeded);
}

TEST_F(FullScreenAds, ARewardComesOnceAndOnlyWhenEarned) {
  Start();
  int announced = 0;
  // The listener throws after counting. The caller's result must still arrive, and the exception
  // must end up in the log.
  Ads().OnUserEarnedReward.Listen(Ads(), [&] {
    ++announced;
    throw std::runtime_error("a listener's own fault");
  });

  const Outcome& cutShort = ShowReward();
  CloseAd();
  EXPECT_EQ(cutShort, kFailed);

  // With the show answer doubled, the exact counts below prove that a repeated answer neither
  // rewards nor announces twice.
  Faults::Get().Inject("ads.show", Fault{}.Doubled());
  const Outcome& watched = ShowReward();
  Run(20);
  EXPECT_TRUE(Ads().IsFullScreenAdShowing());
  CloseAd();
  EXPECT_EQ(watched, kSucceeded);
  EXPECT_EQ(announced, 1);
  ExpectLog("a listener's own fault");

  // One entry for each of the two ads shown: revenue is reported for the one cut short as well,
  // independent of the reward.
  EXPECT_THAT(deliveredRevenue, ElementsAre(0.01, 0.01));
  const platform::ParameterMap paid = Events("ad_revenue_paid").back();
  EXPECT_THAT(paid.Find("position"), testing::Pointee(platform::ParameterValue("test")));
  EXPECT_THAT(paid.Find("screen_position"), testing::Pointee(platform::ParameterValue("fullscreen")));
}

TEST_F(FullScreenAds, TheRewardedInterstitialStandsInWhileTheVideoIsNotReady) {
  loadFaults["video"] = Fault::Silence();
  Start();
  EXPECT_FALSE(Ads().IsAdReady(AdType::Rewarded));
  Ads().LoadAdSequentially(AdType::RewardedInter);
  Step(2);
  EXPECT_TRUE(Ads().IsAdReady(AdType::Rewarded));
  const Outcome& outcome = ShowReward();
  // There is no CloseAd here, so the success has to come within 3.2 seconds without the test
  // closing anything.
  Run(3.2);
  EXPECT_EQ(outcome, kSucceeded);
}

TEST_F(FullScreenAds, TheTimeoutIsClampedAndItsAdIsKeptForTheNextRequest) {
  loadFaults["silent"] = Fault::Silence();
  const struct {
    float configured, asked, waits;
  } cases[] = {{8, 1, 2}, {8, 100, 60}, {20, 0, 15}, {1, 0, 2}, {8, -1, 8}};
  for (const auto& [configured, asked, waits] : cases) {
    SCOPED_TRACE(waits);
    UseTable(fmt::format(R"(
fullShowLoadingTimeoutSeconds: {}
loadTimeoutSeconds: 45
placements: [{{key: Slow, standardFormat: Interstitial, androidStandardIds: [silent, slow]}}])",
                         configured));
    Start();
    // With game time stopped, the timeout can only pass if it is counted in real time.
    Time::SetScale(0);
    const Outcome& outcome = ShowFull("Slow", asked);
    Run(waits - 0.1);
    EXPECT_EQ(outcome, kUnanswered);
    Run(0.2);
    EXPECT_EQ(outcome, kFailed);
    EXPECT_FALSE(Ads().IsFullScreenAdBusy() || OverlayShown());

    // The silent unit uses up its 45 seconds, then "slow" answers after 20, so the ad is ready 65
    // seconds after the request. It must be kept without being shown, and the caller must not hear
    // a second result.
    Run(66);
    EXPECT_EQ(LocalAds::Showing(), 0);
    EXPECT_TRUE(Ads().IsReady("Slow"));
    EXPECT_EQ(outcome, kFailed);
  }
}

TEST_F(FullScreenAds, AShowThatDoesNotReportBackIsEndedAndNeverAppears) {
  Start();
  for (const char* key : {"Interstitial", "Native"}) {
    // Native and standard ads pass through different fault points, picked here by the first letter
    // of the key. The answer comes after 10 seconds, inside the 12 that run, so an ad that
    // appeared late would be seen.
    Faults::Get().Inject(key[0] == 'N' ? "native.show" : "ads.show", Fault::Late(10));
    const Outcome& outcome = ShowFull(key);
    Run(12);
    EXPECT_EQ(outcome, kFailed);
    EXPECT_EQ(Logged(key + std::string(" show_failed show_callback_timeout")), 1);
    EXPECT_EQ(LocalAds::Showing(), 0);
  }

  Run(5);
  const Outcome& abandoned = ShowFull("Interstitial");
  // Unlike a timeout, abandoning drops the callbacks: the caller hears neither success nor
  // failure, even after the show answer is due.
  Ads().AbandonPendingFullRequest("Interstitial");
  EXPECT_FALSE(Ads().IsFullScreenAdBusy());
  Run(12);
  EXPECT_EQ(abandoned, kUnanswered);
  EXPECT_EQ(LocalAds::Showing(), 0);
}

TEST_F(FullScreenAds, NoOtherPlacementCanEndAPendingRequest) {
  loadFaults["other"] = Fault::Fail("No fill.").After(1);
  // The video arrives 12 seconds after its preload began, within the 17 seconds this test runs. By
  // then the request has failed, so the late ad must not come on screen.
  loadFaults["video"] = Fault::Late(12);
  Start();
  Ads().Load("Other");
  const Outcome& outcome = ShowReward();
  Ads().AbandonPendingFullRequest("Slow");
  Run(2);
  EXPECT_EQ(Logged("Other load_failed"), 1);
  EXPECT_TRUE(Ads().IsFullScreenAdBusy());
  EXPECT_TRUE(OverlayShown());

  Run(15);
  EXPECT_EQ(outcome, kFailed);
  EXPECT_EQ(LocalAds::Showing(), 0);
}

TEST_F(FullScreenAds, NothingButItsCloseEndsAnAdOnScreen) {
  Start();
  const Outcome& outcome = ShowFull("Interstitial");
  Step(2);
  Ads().Hide("Interstitial");
  Ads().AbandonPendingFullRequest("Native");
  // Sends the message of a destroyed ad to the preloaded native ad's object. That ad is not on
  // screen, so it must neither log a close nor end the interstitial.
  Object::Find("ZLAds_Native_g1_c0")->Send("OnAdDestroyed", std::string());
  EXPECT_TRUE(Ads().IsFullScreenAdShowing());
  EXPECT_EQ(Logged("Native closed"), 0);
  CloseAd();
  EXPECT_EQ(outcome, kSucceeded);
  EXPECT_FALSE(Ads().IsFullScreenAdBusy());
}

TEST_F(FullScreenAds, ARequestFromACloseListenerDoesNotSwallowTheEarlierResult) {
  Start();
  const Outcome* second = nullptr;
  // Starts a new request while the first ad is still being closed, the moment at which its
  // callbacks could replace those of the first. The pointer stays valid because the outcomes live
  // in a deque.
  Ads().OnAdClosed.Listen(Ads(), [&](AdType) { second = &ShowFull("Slow"); });
  const Outcome& first = ShowFull("Interstitial");
  CloseAd();
  EXPECT_EQ(first, kSucceeded);
  EXPECT_TRUE(OverlayShown());
  Run(9);
  EXPECT_EQ(*second, kFailed);
}

TEST_F(FullScreenAds, InterstitialsKeepTheirIntervalFromTheCloseOfAnyAd) {
  Start();
  ShowReward();
  // Keeps the ad open for longer than the 30-second interval. If the interval ran from the show,
  // the interstitial would already be allowed 29 seconds after the close.
  Run(40);
  CloseAd();
  Skip(29);
  Ads().ShowAd(AdType::Interstitial);
  EXPECT_FALSE(Ads().IsFullScreenAdBusy());
  Skip(1);
  Ads().ShowAd(AdType::Interstitial);
  EXPECT_TRUE(Ads().IsFullScreenAdShowing());
}

TEST_F(FullScreenAds, ANativeAdPausesTheGameAndTakesNewCloseTimings) {
  Start();
  Ads().SetFullCloseTiming("Native", -1, 1);
  const Outcome& outcome = ShowFull("Native");
  // The close is refused at 0.5 seconds and allowed at 1.2, on either side of the 1 second set
  // above. The countdown must run in real time, since the ad holds the time scale at 0.
  Run(0.5);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(LocalAds::CloseFullScreen());
  Run(0.7);
  EXPECT_TRUE(LocalAds::CloseFullScreen());
  Step(2);
  EXPECT_EQ(outcome, kSucceeded);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FullScreenAds, TheOverlayCoversOnlyARealWaitInsideTheGame) {
  const struct {
    const char *scene, *key;
    // In turn: a real wait, an ad already loaded, a key that starts with "native" in any case, and
    // the scene with index 0. The third one loads the same slow unit as the first, so its key and
    // not its speed keeps the overlay away.
    bool shown;
  } cases[] = {{"AdSecond", "Slow", true},
               {"AdSecond", "Interstitial", false},
               {"AdSecond", "native_FIRST", false},
               {"AdFirst", "Slow", false}};
  for (const auto& [scene, key, shown] : cases) {
    Start(scene);
    ShowFull(key);
    EXPECT_EQ(OverlayShown(), shown) << scene << " " << key;
  }
}

TEST_F(FullScreenAds, TheOverlayAnimatesWhilePausedAndTakesEveryTouch) {
  Start();
  int taps = 0;
  const ObjectRef corner = Object::Create("Corner");
  corner->SetSize({100, 100});
  // Far from the centre, so the tap is only caught if the overlay takes touches over the whole
  // screen and not just on its card.
  corner->SetAnchoredPosition({-600, 320});
  corner->Add<engine::Button>()->OnClick.Listen(*corner, [&] { ++taps; });

  Time::SetScale(0);
  ShowFull("Slow");
  const auto group = Find<engine::CanvasGroup>("Ad Loading Overlay");
  EXPECT_LT(group->Alpha(), 0.3F);
  Run(0.8);
  EXPECT_EQ(group->Alpha(), 1);
  EXPECT_EQ(Find<engine::Text>("Card/Title")->text, "Loading ad..");
  Tap("Corner");
  EXPECT_EQ(taps, 0);

  // The key is matched without regard to case: "slow" ends the request made for "Slow", and the
  // button can be reached again.
  Ads().AbandonPendingFullRequest("slow");
  Tap("Corner");
  EXPECT_EQ(taps, 1);
}

TEST_F(FullScreenAds, ReturningShowsAnAppOpenAdOnlyWhenOneIsReadyAndWelcome) {
  struct Offline : platform::Connectivity {
    bool IsReachable() const override { return false; }
  };
  // Each check below removes one obstacle and meets the next, so the final success shows that no
  // other condition was holding the ad back.
  const auto returnShowsAd = [&] {
    host->Background(0.1);
    Step(5);
    return LocalAds::ShowingFullScreen() > 0;
  };
  Start();
  EXPECT_FALSE(returnShowsAd()) << "it has to load first";

  Ads().UpdateTimeShow();
  EXPECT_FALSE(returnShowsAd()) << "within the interval";
  Skip(30);

  Ads().ShowPrivacyOptions({});
  Run(1.2);
  // Without a loaded ad the next refusal would prove nothing about the privacy form.
  ASSERT_TRUE(Ads().IsReady("AppOpen"));
  EXPECT_FALSE(returnShowsAd()) << "just after the privacy form";
  Skip(2);

  platform::Install<platform::Connectivity, Offline>();
  EXPECT_FALSE(returnShowsAd()) << "offline";
  // Takes the offline client out again, so that being offline no longer blocks the last return.
  platform::Installed<platform::Connectivity>::Get().client.reset();

  EXPECT_TRUE(returnShowsAd());
}

TEST_F(FullScreenAds, LeavingAgainCancelsTheAppOpenAd) {
  Start();
  Ads().Load("AppOpen");
  Step(2);
  // The first return starts a show that answers after 3 seconds. The second departure comes before
  // that, and the 5 seconds at the end outlast the answer.
  Faults::Get().Inject("ads.show", Fault::Late(3));
  host->Background(1);
  EXPECT_TRUE(Ads().IsFullScreenAdBusy());
  host->Background(1);
  EXPECT_FALSE(Ads().IsFullScreenAdBusy());
  Run(5);
  EXPECT_EQ(LocalAds::Showing(), 0);
}

}  // namespace
}  // namespace test

// Start-up, and how placements find their creatives.
#include <limits>

#include "engine/storage/prefs.h"
#include "sdk/ads/placement_state.h"
#include "sdk/core/bootstrap.h"
#include "tests/sdk/ads/ad_test.h"

namespace test {
namespace {

using testing::ElementsAre;
using namespace ZelvoSDK::Ads;

class AdLoading : public AdTest {
 protected:
  /// The seconds from each growth of `count` to the next.
  std::vector<double> Gaps(int wanted, const std::function<int()>& count) {
    std::vector<double> gaps;
    // The first gap runs from the call itself, each later one from the growth before it.
    for (double last = Time::RealNow(); std::ssize(gaps) < wanted; last = Time::RealNow()) {
      const int before = count();
      // After 400 seconds without growth the list stays short, and a matcher that expects more
      // gaps fails.
      if (!host->RunUntil([&] { return count() > before; }, 400)) break;
      gaps.push_back(Time::RealNow() - last);
    }
    return gaps;
  }
};

TEST_F(AdLoading, TheGamesTableOpensLocksByDefaultAndShowsNothingElse) {
  // Only rewarded formats fill in this mode, so the interstitial placements find nothing.
  mode = AdMode::Rewarded;
  Start();
  ASSERT_TRUE(Ads().IsAdReady(AdType::Rewarded));

  // An interstitial that finds no ad must not keep the screen busy for the lock that is tapped next.
  for (int tap = 0; tap < 2; ++tap) {
    Ads().ShowAd(AdType::Interstitial);
    Run(0.25);
    EXPECT_FALSE(Ads().IsFullScreenAdBusy());
  }
  EXPECT_EQ(LocalAds::Showing(), 0);

  const Outcome& reward = ShowReward();
  Run(3.2);
  CloseAd();
  EXPECT_EQ(reward, kSucceeded);
  EXPECT_TRUE(Ads().IsAdReady(AdType::Rewarded));
}

TEST_F(AdLoading, SessionsAreCountedOncePerRunAndGateTheFirstOpenAd) {
  Start();
  EXPECT_EQ(Ads().Owner()->name, "(singleton) ZelvoSDK.Ads.AdManager");
  EXPECT_TRUE(Ads().Owner()->FindChild("Ad Runtime Bridges"));
  EXPECT_EQ(ShowFull("InterstitialOpen"), kFailed);
  Ads().Owner()->DestroyNow();
  // Destroying the manager within a run does not count another session; the next Start takes the
  // stored number to 2.
  EXPECT_EQ(Ads().CurrentSessionNumber, 1);

  Start();
  EXPECT_EQ(engine::Prefs::GetInt(AdManager::SessionKey), 2);
  int finished = 0;
  Ads().OnFinishLoadInterOpen.Listen(Ads(), [&] { ++finished; });
  Ads().ShowAd(AdType::InterstitialOpen);
  EXPECT_FALSE(OverlayShown());
  CloseAd();
  EXPECT_EQ(finished, 1);
  Run(1);
  EXPECT_FALSE(Ads().IsReady("InterstitialOpen"));

  // The count stops at the top: one more must not wrap it round.
  engine::Prefs::SetInt(AdManager::SessionKey, std::numeric_limits<int>::max());
  Start();
  EXPECT_EQ(Ads().CurrentSessionNumber, std::numeric_limits<int>::max());
  EXPECT_EQ(engine::Prefs::GetInt(AdManager::SessionKey), std::numeric_limits<int>::max());
}

TEST_F(AdLoading, WithoutATableEveryRequestFailsAtOnceAndNobodyWaitsForAds) {
  UseTable("");
  Start();
  ExpectLog("[AdManager] Missing Resources/AdConfigList.asset.");
  // Start-up counts as finished even without a table, so nothing that waits for it hangs.
  EXPECT_TRUE(ZelvoSDK::Core::BootstrapController::AllReady());
  EXPECT_EQ(ShowFull("Interstitial"), kFailed);
  EXPECT_EQ(ShowReward(), kFailed);
  for (int type = 0; type <= 8; ++type) {
    Ads().ShowAd(AdType(type));
    EXPECT_FALSE(Ads().IsAdReady(AdType(type)));
  }
  host->Background(60);
  EXPECT_FALSE(engine::Prefs::Has(AdManager::SessionKey));
}

TEST_F(AdLoading, AFailedStartUpIsRetriedEverMoreSlowlyAndThenLoadsWhatWaited) {
  consentGiven = false;
  Start();
  // The request is kept, not refused: the placement is ready at the end without being asked for
  // again.
  Ads().Load("Interstitial");
  EXPECT_EQ(Logged("Interstitial load_deferred sdk_not_ready"), 1);

  const auto near = [](double seconds) { return testing::DoubleNear(seconds, 0.5); };
  // The wait doubles from 30 seconds, and the fifth is held at 300 instead of 480.
  EXPECT_THAT(Gaps(5, [&] { return Logged("Ads initialization deferred"); }),
              ElementsAre(near(30), near(60), near(120), near(240), near(300)));
  EXPECT_TRUE(loads.empty());

  consentGiven = true;
  // Covers the longest wait, so that the next start-up attempt falls within it.
  Skip(300);
  Step(10);
  EXPECT_TRUE(Ads().IsServiceAdInitialized());
  EXPECT_TRUE(Ads().IsReady("interstitial"));
}

TEST_F(AdLoading, CandidatesAlternateAndPassOverBlanks) {
  Launch();
  AdPlacementConfig placement{.androidNativeIds = {" NA ", " ", "NC"}, .androidStandardIds = {"SA", "SB"}};
  const auto order = [&] {
    std::string ids;
    for (const Candidate& candidate : CandidatesOf(placement)) ids += candidate.id + (candidate.native ? "n" : "s");
    return ids;
  };
  // The lists are taken in turn, native first: NA, SA, then the blank is passed over for SB, and
  // NC comes last. Ids are trimmed.
  EXPECT_EQ(order(), "NAnSAsSBsNCn");
  // Matters to the banner format only, where it puts the standard id first in each pair.
  GameConfig::Get().UseBannerNative = false;
  EXPECT_EQ(order(), "NAnSAsSBsNCn");
  placement.format = AdPlacementFormat::Banner;
  EXPECT_EQ(order(), "SAsNAnSBsNCn");
}

TEST_F(AdLoading, TheWaterfallPassesFailuresAndSilenceAndIgnoresWhatComesTooLate) {
  UseTable(R"(
loadTimeoutSeconds: 2
placements:
  - {key: Ad, standardFormat: Interstitial, androidNativeIds: [fails, late-native], androidStandardIds: [late, fills]}
  - {key: AD, standardFormat: Interstitial, androidStandardIds: [shadowed], preload: true}
)");
  script = [](const AdCall& call) {
    // Late answers need 3 seconds and the limit is 2, so late and late-native both time out. Their
    // creatives still arrive afterwards, at about 3 and 5 seconds, and must be given up: one is
    // live at the end.
    return call.adUnitId == "fails" ? Fault::Fail("No fill.") : Fault::Late(call.adUnitId.starts_with("late") ? 3 : 0);
  };
  Start();
  Ads().Load("ad");
  Run(6);
  // The row AD repeats the key of the first in another case, so its preload never runs.
  EXPECT_THAT(loads, ElementsAre("fails", "late", "late-native", "fills"));
  EXPECT_EQ(Logged("Ad candidate_failed timeout"), 2);
  EXPECT_EQ(LocalAds::Get().Live(), 1);

  // The index counts from zero in the order tried, so 3 is the fourth candidate.
  const platform::ParameterMap expected{{"placement", "Ad"},
                                        {"position", ""},
                                        {"format", "Full"},
                                        {"standard_format", "Interstitial"},
                                        {"source", "Standard"},
                                        {"lifecycle", "loaded"},
                                        {"result", "standard"},
                                        {"unit_id", ""},
                                        {"candidate_index", 3},
                                        {"attempt_id", 1},
                                        {"network", LocalAds::kSourceName}};
  EXPECT_EQ(Events("ad_flow_event").back(), expected);
}

TEST_F(AdLoading, RetriesBackOffWithJitterAndStartAfreshAfterAFill) {
  UseTable("placements: [{key: Ad, standardFormat: Interstitial, androidStandardIds: [unit], preload: true}]");
  mode = AdMode::None;
  Start();
  const auto about = [](double seconds) { return testing::DoubleNear(seconds, seconds * 0.15 + 0.25); };
  const auto tries = [&] { return LoadsOf("unit"); };
  const std::vector<double> gaps = Gaps(6, tries);
  EXPECT_THAT(gaps, ElementsAre(about(5), about(10), about(20), about(40), about(60), about(60)));
  // Both waits are at the limit of 60, and only the jitter sets them apart.
  EXPECT_NE(gaps[4], gaps[5]);

  LocalAds::Get().mode = AdMode::All;
  Gaps(1, tries);
  Faults::Get().Inject("ads.show", Fault::Fail(""));
  const Outcome& outcome = ShowFull("Ad");
  // The fill in between has cleared the earlier failures, so the wait is about 5 seconds again and
  // not 60.
  EXPECT_THAT(Gaps(1, tries), ElementsAre(about(5)));
  EXPECT_EQ(outcome, kFailed);
  EXPECT_EQ(Logged("Ad show_failed interstitial_show_failed"), 1);
}

TEST_F(AdLoading, NoLoadTimesOutBehindAFullScreenAd) {
  Start();
  ShowReward();
  Faults::Get().Inject("native.load", Fault::Silence());
  Ads().Load("Interstitial");
  // The native client stays silent all this time, but no candidate may be given up while the
  // reward card is up.
  Run(45);
  EXPECT_EQ(Logged("Interstitial candidate_failed"), 0);
  CloseAd();
  Step(4);
  EXPECT_TRUE(Ads().IsReady("Interstitial"));
}

TEST_F(AdLoading, OldCreativesAreReplacedInsteadOfShown) {
  UseTable(R"(
placements:
  - {key: Standard, standardFormat: Interstitial, androidStandardIds: [standard], preload: true}
  - {key: Native, androidNativeIds: [native], preload: true}
  - {key: AppOpen, standardFormat: AppOpen, androidStandardIds: [open], preload: true}
)");
  Start();
  // The standard interstitial is still good after 3298 seconds but not after 3600. The native one
  // expires too and is loaded anew; the app open ad lasts longer, though not the four hours
  // reached below.
  Skip(3298);
  EXPECT_TRUE(Ads().IsReady("Standard"));
  Skip(302);
  EXPECT_FALSE(Ads().IsReady("Standard"));
  EXPECT_EQ(Logged("Native native_invalidated expired"), 1);
  EXPECT_TRUE(Ads().IsReady("Native"));
  EXPECT_TRUE(Ads().IsReady("AppOpen"));

  // Finding its creative too old, the placement loads another within the request and shows that
  // one.
  const Outcome& outcome = ShowFull("Standard");
  EXPECT_EQ(Logged("Standard cache_expired"), 1);
  CloseAd();
  EXPECT_EQ(outcome, kSucceeded);

  Skip(3 * 3600);
  EXPECT_FALSE(Ads().IsReady("AppOpen"));
}

TEST_F(AdLoading, TelemetryIsCutWithoutSplittingACharacter) {
  Start();
  events.clear();
  // The adapter takes 99 bytes plus a four-byte character. A cut at 100 would fall inside that
  // character, so it is dropped whole; the unit id is simply cut to 100.
  AdManager::LogFirebaseCreativeEvent(" Swap ", "p", "f", std::string(150, 'u'), std::string(99, 'a') + "😀", "");
  // A blank event name becomes unknown, and the report below, with a blank first argument, sends
  // nothing.
  AdManager::LogFirebaseCreativeEvent(" ", "", "", "", "", "");
  AdManager::LogAdapterLoadTelemetry(" ", "p", "f");
  const platform::ParameterMap expected{{"placement", "p"},
                                        {"format", "f"},
                                        {"ad_unit_id", std::string(100, 'u')},
                                        {"adapter", std::string(99, 'a')},
                                        {"trigger", ""}};
  EXPECT_THAT(events, ElementsAre(testing::Pair("z_ad_swap", expected), testing::Key("z_ad_unknown")));
}

}  // namespace
}  // namespace test

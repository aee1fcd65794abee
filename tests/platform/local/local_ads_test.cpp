/*
 * Plays the part of the game against the local ad network: each test starts a small scene, asks
 * for ads through the Client interfaces, and steps or runs time until the answers arrive.
 * Full-screen events are collected in the fixture's `heard`, native ones in the Receiver on the
 * Placement object, and both lists are compared in order. The mode and script of LocalAds are set
 * after Start, on the running app.
 */
#include "platform/local/ads/local_ads.h"

#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "platform/clients.h"
#include "platform/json.h"
#include "platform/native_ad_plugin.h"
#include "tests/support/test_app.h"

namespace platform::local {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Stands where a native format would, and notes the plug-in's messages.
struct Receiver : Component {
  static void Describe(Schema<Receiver>& schema) {
    // The names bound to Ignore are accepted but leave no trace, so the expected lists hold only
    // the messages that the tests are about.
    schema.Methods(MEMBER(OnAdLoaded), MEMBER(OnAdFailedToLoad), MEMBER(OnAdShown), MEMBER(OnAdShowFailed))
        .Methods(MEMBER(OnAdClicked), MEMBER(OnAdPaid), MEMBER(OnAdExpired), MEMBER(OnAdDestroyed))
        .Methods(MEMBER_AS("OnAdLoadTelemetry", Ignore), MEMBER_AS("OnAdShowSuccess", Ignore))
        .Methods(MEMBER_AS("OnAdImpression", Ignore), MEMBER_AS("OnAdCanClose", Ignore));
  }
  void OnAdLoaded(const std::string& json) {
    // A first load gives "loaded"; a replacement adds its reason, as in "loadedclicked" or
    // "loadedrefresh".
    heard.push_back("loaded" + Json::Parse(json)["replacementReason"].Text());
  }
  void OnAdFailedToLoad(const std::string&) { heard.push_back("no ad"); }
  void OnAdShown(const std::string&) { heard.push_back("shown"); }
  void OnAdShowFailed(const std::string&) { heard.push_back("show failed"); }
  void OnAdClicked(const std::string&) { heard.push_back("clicked"); }
  void OnAdPaid(const std::string&) { heard.push_back("paid"); }
  void OnAdExpired(const std::string&) { heard.push_back("expired"); }
  void OnAdDestroyed(const std::string&) { heard.push_back("closed"); }
  void Ignore(const std::string&) {}

  std::vector<std::string> heard;
};

class LocalAdsTest : public test::AppTest {
 protected:
  LocalAdsTest() {
    registry.Add<Receiver>();
    RegisterLocalAds(registry, AdMode::All);
  }

  void Start() {
    Open(R"(
- {name: Beneath, size: [1280, 720], Button: {OnClick: [Tapped.Show]}}
- {name: Tapped, active: false}
- {name: Placement, Receiver: {}}
)");
  }

  std::shared_ptr<FullScreenAd> Load(FullScreenFormat format) {
    // The callback runs after LoadFullScreen has returned, so the result lives in shared storage
    // that the callback owns too. It stays null when nothing fills.
    auto result = std::make_shared<std::shared_ptr<FullScreenAd>>();
    Client<AdNetwork>().LoadFullScreen(format, "unit", [result](auto ad, auto) { *result = ad; });
    EXPECT_FALSE(*result) << "answered within the call";
    Step();
    return *result;
  }

  std::shared_ptr<FullScreenAd> Show(FullScreenFormat format) {
    // Needs a mode in which the format fills, since the ad is used without a null test. The
    // listeners go on before Show so that the first event is not missed.
    const std::shared_ptr<FullScreenAd> ad = Load(format);
    ad->opened.Listen(listener, [this] { heard.push_back("opened"); });
    ad->closed.Listen(listener, [this] { heard.push_back("closed"); });
    ad->clicked.Listen(listener, [this] { heard.push_back("clicked"); });
    ad->paid.Listen(listener, [this](const AdValue&) { heard.push_back("paid"); });
    ad->failed.Listen(listener, [this](const AdError& error) { heard.push_back(error.message); });
    ad->Show([this] { heard.push_back("reward"); });
    Step();
    return ad;
  }

  std::shared_ptr<NativeAdInstance> LoadNative(NativeAdRequest request = {}) {
    auto instance = Client<NativeAdPlugin>().GetOrCreateAdInstance("Placement");
    instance->LoadAd(request);
    Step();
    return instance;
  }

  // Empties the list as it reads it, so each check sees only what came since the last one.
  static std::vector<std::string> Messages() { return std::exchange(Find<Receiver>("Placement")->heard, {}); }

  static engine::Rect StageBounds(std::string_view name) {
    const engine::Rect world = Find(name)->WorldBounds();
    return engine::Rect::Between(world.Min() * 72.F, world.Max() * 72.F);
  }

  engine::Referent listener;
  std::vector<std::string> heard;
};

TEST_F(LocalAdsTest, TheModeDecidesWhatFills) {
  struct Case {
    AdMode mode;
    bool rewarded, others;
  };
  for (const Case& c : {Case{AdMode::Rewarded, true, false}, {AdMode::All, true, true}, {AdMode::None, false, false}}) {
    SCOPED_TRACE(engine::NameOf(c.mode));
    Quit();
    Start();
    LocalAds::Get().mode = c.mode;
    EXPECT_EQ(Load(FullScreenFormat::Rewarded) != nullptr, c.rewarded);
    EXPECT_EQ(Load(FullScreenFormat::RewardedInterstitial) != nullptr, c.rewarded);
    EXPECT_EQ(Load(FullScreenFormat::Interstitial) != nullptr, c.others);
    LoadNative();
    EXPECT_THAT(Messages(), ElementsAre(c.others ? "loaded" : "no ad"));
  }
}

TEST_F(LocalAdsTest, FlakyAnswersVaryAndFollowTheSeed) {
  // For each request: F for a fill, L for a late one, N for a failure and . for silence.
  const auto answers = [&](uint64_t seed) {
    Quit();
    options.seed = seed;
    Start();
    LocalAds::Get().mode = AdMode::Flaky;
    // The string keeps its length from here on, so each callback may hold a reference to its own
    // character. A character that no callback touches stays a dot: silence.
    std::string kinds(60, '.');
    for (char& kind : kinds) {
      Client<AdNetwork>().LoadFullScreen(FullScreenFormat::Interstitial, "unit", [&kind](auto ad, auto) {
        kind = !ad ? 'N' : Time::RealNow() > 5 ? 'L' : 'F';
      });
    }
    Run(50);
    return kinds;
  };
  const std::string first = answers(1);
  for (const char kind : {'F', 'L', 'N', '.'}) EXPECT_NE(first.find(kind), std::string::npos) << first;
  EXPECT_EQ(answers(1), first);
  EXPECT_NE(answers(2), first);
}

TEST_F(LocalAdsTest, ARewardedCardBlocksTheGameAndRewardsOnRealTimeBeforeItCloses) {
  Start();
  // Game time stands still from here, so the reward below can only come from real time.
  Time::SetScale(0);
  const auto ad = Show(FullScreenFormat::Rewarded);
  // Without the card this tap would reach Beneath and show Tapped, as the same tap does at the
  // end.
  host->Tap({-600, 0});
  EXPECT_FALSE(Shown("Tapped"));
  EXPECT_GE(StageBounds("Close").width, 110);
  EXPECT_EQ(Object::FindWithTag("AdClose"), Find("Close"));

  host->Background(60);
  // The 60 seconds in the background do not count: 1.4 seconds in front bring the bar to about
  // half, and at 3.1 the reward has come.
  Run(1.4);
  EXPECT_NEAR(Find("Bar")->AnchorMax().x, 0.5, 0.03);
  EXPECT_TRUE(LocalAds::IsRewardPending());
  EXPECT_FALSE(Shown("Hand"));
  Run(1.7);
  EXPECT_TRUE(Shown("Hand"));
  Tap("Poster");
  Tap("Close");
  Step();
  EXPECT_THAT(heard, ElementsAre("opened", "paid", "reward", "clicked", "closed"));
  EXPECT_EQ(LocalAds::Showing(), 0);
  EXPECT_FALSE(ad->CanShow());

  EXPECT_EQ(LocalAds::Get().Live(), 1);
  ad->Destroy();
  EXPECT_EQ(LocalAds::Get().Live(), 0);
  host->Tap({-600, 0});
  EXPECT_TRUE(Shown("Tapped"));
}

TEST_F(LocalAdsTest, ClosingEarlyForfeitsTheRewardAndACardOutlivesItsSceneAndItsHandle) {
  Start();
  // The handle is dropped at the end of this statement and the scene is replaced on the next, yet
  // the card must still take the tap.
  Show(FullScreenFormat::Rewarded);
  Open("- {name: Other}", "Other");
  Tap("Close");
  Run(4);
  EXPECT_THAT(heard, ElementsAre("opened", "paid", "closed"));
}

TEST_F(LocalAdsTest, ScriptedAnswersFailDoubleOrComeTooLate) {
  Start();
  Faults::Get().Inject("ads.show", Fault::Fail("broken").Times(1));
  Show(FullScreenFormat::Interstitial)->Destroy();
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("broken"));

  // The answer is due after a second, but the ad is destroyed after one step. The late answer must
  // then open nothing.
  Faults::Get().Inject("ads.show", Fault::Late(1).Times(1));
  Show(FullScreenFormat::Interstitial)->Destroy();
  Run(2);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(LocalAds::Showing(), 0);

  // Every answer comes twice from here, so the callbacks double while the payment is still counted
  // once.
  LocalAds::Get().script = [](const AdCall&) { return Fault{}.Doubled(); };
  Show(FullScreenFormat::Rewarded);
  Run(4);
  EXPECT_EQ(LocalAds::ShowingFullScreen(), 1);
  EXPECT_TRUE(LocalAds::CloseFullScreen());
  Run(1);
  EXPECT_THAT(heard, ElementsAre("opened", "paid", "opened", "reward", "reward", "closed", "closed"));
  EXPECT_EQ(LocalAds::Get().Live(), 1);
  EXPECT_EQ(LocalAds::Get().paidCount, 1);
}

TEST_F(LocalAdsTest, ABannerShowsAndPaysOnlyWhenItIsNotHidden) {
  Start();
  const auto banner = Client<AdNetwork>().CreateBanner("unit", BannerSize::MediumRectangle, AdPoint{100, 60});
  banner->Hide();
  banner->Load();
  Step(3);
  EXPECT_EQ(LocalAds::Showing(), 0);
  EXPECT_EQ(LocalAds::Get().paidCount, 0);
  // The second round shows the closed banner again without a new load and without a second
  // payment.
  for (int i = 0; i < 2; ++i) {
    banner->Show();
    Step(2);
    // The offsets run from the top left corner to the rectangle's centre: 100 plus half of 300
    // across, 60 plus half of 250 down, giving -390 and 175.
    EXPECT_NEAR(At("SampleAdRectangle").x, -640 + 100 + 150, 0.01);
    EXPECT_NEAR(At("SampleAdRectangle").y, 360 - 60 - 125, 0.01);
    Tap("Close");
    EXPECT_EQ(LocalAds::Showing(), 0);
  }
  EXPECT_EQ(LocalAds::Get().paidCount, 1);
}

TEST_F(LocalAdsTest, BottomBannersKeepToTheirBandOnEveryScreen) {
  for (const bool native : {false, true}) {
    for (const PixelSize size : {PixelSize{640, 360}, {1280, 720}, {1024, 768}, {3440, 1440}}) {
      SCOPED_TRACE(testing::Message() << native << " at " << size.width);
      Quit();
      options.screen.size = Vec2(size.width, size.height);
      Start();
      if (native) {
        // The native rectangle counts down from the top, so this one ends at the lower edge.
        LoadNative()->ShowAd({0, size.height - 90, size.width, 90});
      } else {
        Client<AdNetwork>().CreateBanner("unit", BannerSize::Adaptive, BannerAnchor::Bottom)->Load();
      }
      Step(2);
      const engine::Rect bounds = StageBounds("SampleAdBanner");
      // On a view 720 high the lower edge is -360, and a band of 90 ends at -270; the rest is
      // rounding room.
      EXPECT_LE(bounds.Max().y, -269.9);
      EXPECT_NEAR(bounds.y, -engine::Screen::ViewSize().y / 2, 0.1);
    }
  }
}

TEST_F(LocalAdsTest, ANativeCardKeepsItsCloseDelaysAndIsReplacedOnTapsAndOnItsTimer) {
  Start();
  const auto instance = LoadNative({.showCloseAfterSeconds = 1, .enableCloseAfterSeconds = 2});
  instance->SetCloseButtonScale(0.5F);
  instance->SetRefreshTime(10);
  instance->ShowAd({0, 0, 1280, 720});
  Step();
  EXPECT_THAT(Messages(), ElementsAre("loaded", "shown", "paid"));
  EXPECT_FALSE(Shown("Close"));
  Run(1.2);
  // The button is visible after 1 second but works only after 2, so this tap does nothing.
  Tap("Close");
  EXPECT_EQ(LocalAds::ShowingFullScreen(), 1);
  EXPECT_GE(StageBounds("Close").width, 110);

  Tap("Poster");
  Run(10);
  EXPECT_THAT(Messages(), ElementsAre("clicked", "loadedclicked", "paid", "loadedrefresh", "paid"));
  Tap("Close");
  // Twice the refresh time passes, and a closed card must not be replaced any more.
  Run(20);
  EXPECT_THAT(Messages(), ElementsAre("closed"));
  EXPECT_EQ(LocalAds::Get().Live(), 0);
}

TEST_F(LocalAdsTest, ANativeAdExpiresAfterAnHourAndSaysNothingOnceDestroyed) {
  Start();
  const auto instance = LoadNative();
  host->Background(3600);
  Step(2);
  EXPECT_THAT(Messages(), ElementsAre("loaded", "expired", "loaded"));

  // Shown and destroyed within one frame: not even the shown message may follow.
  instance->ShowAd({0, 0, 1280, 720});
  Client<NativeAdPlugin>().DestroyAd("Placement");
  Run(1);
  EXPECT_THAT(Messages(), IsEmpty());
  EXPECT_EQ(LocalAds::Showing() + LocalAds::Get().Live(), 0);
}

}  // namespace
}  // namespace platform::local

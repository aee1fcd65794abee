// Banners and medium rectangles: where they lie, how they refresh, and what they wait for.
#include "sdk/ads/inline_ad_geometry.h"
#include "sdk/ads/scene_components.h"
#include "tests/sdk/ads/ad_test.h"

namespace test {
namespace {

using engine::Rect;
using namespace ZelvoSDK::Ads;

// The safe area is measured from the bottom and the result from the top. On a 2400-high screen an
// area from 0 to 2300 starts at 100, so TopLeft with inset 180 gives 280, and BottomRight gives
// 2400 - 656 - 180 = 1564. CenterLeft ignores the inset: 100 + (2300 - 656) / 2 = 922. An inset of
// 9000 is cut so that the ad stops at the far edge of the area.
TEST(InlineAdGeometry, AnchorsInsideTheSafeArea) {
  using enum InlineAdPosition;
  const struct {
    InlineAdPosition position;
    float inset, x, y;
  } cases[] = {{BottomRight, 180, 292, 1564}, {TopLeft, 180, 0, 280},   {CenterLeft, 180, 0, 922},
               {Bottom, 0, 146, 1744},        {Bottom, 9000, 146, 100}, {Top, 9000, 146, 1744}};
  for (const auto& [position, inset, x, y] : cases) {
    EXPECT_EQ(InlineAdGeometry::Anchored({0, 0, 1080, 2300}, 2400, {788, 656}, position, inset), (Rect{x, y, 788, 656}))
        << engine::NameOf(position);
  }
  // An ad larger than the area keeps its full size and starts at the area's left edge and the top
  // of the screen.
  EXPECT_EQ(InlineAdGeometry::Anchored({10, 0, 100, 100}, 100, {300, 250}, BottomRight, 0), (Rect{10, 0, 300, 250}));
}

TEST(InlineAdGeometry, PointsRoundHalvesToEven) {
  // 101 / 2 is 50.5 and becomes 50, while 7 / 2 is 3.5 and becomes 4. A density that is zero,
  // negative or not finite counts as 1.
  EXPECT_EQ(InlineAdGeometry::ToDp({101, 7}, 2), (platform::AdPoint{50, 4}));
  for (const float broken : {0.F, -1.F, NAN, INFINITY}) {
    EXPECT_EQ(InlineAdGeometry::ToDp({-2.5F, 9}, broken), (platform::AdPoint{-2, 9}));
  }
}

/// Every case runs on native and on standard creatives.
class InlineAds : public AdTest, public testing::WithParamInterface<bool> {
 protected:
  // The placeholder {0} puts the same unit ids under the native or the standard field; the doubled
  // braces come out of the formatting as single ones.
  InlineAds() {
    UseTable(fmt::format(R"(
placements:
  - {{key: Banner, format: Banner, standardFormat: Banner, nativeHeightPixels: 80, {0}: [banner]}}
  - {{key: MREC, format: MREC, standardFormat: MREC, standardPosition: BottomRight, {0}: [mrec]}}
  - {{key: Interstitial, standardFormat: Interstitial, androidStandardIds: [inter], preload: true}}
  - {{key: Idle, standardFormat: Interstitial, androidStandardIds: [idle]}}
)",
                         IsNative() ? "androidNativeIds" : "androidStandardIds"));
  }

  static bool IsNative() { return GetParam(); }
  static void Inject(const std::string& step, Fault fault) {
    Faults::Get().Inject((IsNative() ? "native." : "ads.") + step, std::move(fault));
  }
  /// Runs for `seconds`; whether an ad was on screen in every frame.
  bool StaysFilled(double seconds) {
    return !host->RunUntil([] { return LocalAds::Showing() == 0; }, seconds);
  }
};
INSTANTIATE_TEST_SUITE_P(, InlineAds, testing::Bool(), [](auto info) { return info.param ? "Native" : "Standard"; });

TEST_P(InlineAds, TheBannerStaysAcrossScenesUntilItIsHidden) {
  Start();
  Scenes::Load("Selection");
  EXPECT_TRUE(StaysFilled(1));

  Ads().HideBanner();
  Scenes::Load("AdSecond");
  // Longer than the 30-second refresh, which must not bring a hidden banner back.
  Run(40);
  EXPECT_EQ(LocalAds::Showing(), 0);

  Ads().ShowAd(AdType::Banner);
  Step(4);
  EXPECT_EQ(LocalAds::Showing(), 1);
  EXPECT_EQ(LoadsOf("banner"), IsNative() ? 2 : 1) << "only a standard banner stays loaded while hidden";
}

TEST_P(InlineAds, ARefreshNeverLeavesTheSlotEmpty) {
  Start();
  EXPECT_TRUE(StaysFilled(31));
  // The first show and one refresh. The two failed refreshes that follow must not add to this
  // count, which is why it reaches only 3 at the end.
  EXPECT_EQ(Logged("Banner shown"), 2);

  Inject("load", Fault::Fail("No fill.").Times(1));
  EXPECT_TRUE(StaysFilled(30));
  EXPECT_EQ(Logged("refresh_failed all_candidates_failed_kept_old"), 1);

  // Here the new creative loads but cannot be shown: a native one never reports back and runs into
  // its attach timeout, a standard one throws. Both times the old creative has to stay.
  IsNative() ? Inject("show", Fault::Silence().Times(1)) : Inject("banner.show", Fault::Throw("gone").Times(1));
  EXPECT_TRUE(StaysFilled(38));
  EXPECT_EQ(Logged(IsNative() ? "show_failed_kept_old:inline_attach_timeout" : "show_failed_kept_old:gone"), 1);

  GameConfig::Get().BannerRefreshTime = 5;
  // Applies the new interval to the banner already on screen, so the next refresh falls within the
  // 6 seconds below.
  Ads().RefreshInlineRefreshPolicy();
  EXPECT_TRUE(StaysFilled(6));
  EXPECT_EQ(Logged("Banner shown"), 3);
  EXPECT_EQ(LocalAds::Showing(), 1);
}

TEST_P(InlineAds, HidingDuringARefreshTakesBothCreativesAway) {
  Start();
  // The refresh begins at about 30 seconds and its load takes 5 more, so hiding at 31 catches it
  // halfway. The 10 seconds afterwards give the late creative time to arrive and wrongly appear.
  Inject("load", Fault::Late(5));
  Run(31);
  Ads().HideBanner();
  Run(10);
  EXPECT_EQ(LocalAds::Showing(), 0);
}

TEST_P(InlineAds, TheyWaitForAFullScreenAd) {
  Start("Selection");
  ShowFull("Interstitial");
  Ads().ShowAd(AdType::MREC);
  Run(40);
  EXPECT_EQ(Logged("MREC load_deferred full_ad_busy"), 1);
  // Neither count can be negative, so a sum of 0 means that the rectangle was not loaded and the
  // banner was not refreshed behind the ad.
  EXPECT_EQ(LoadsOf("mrec") + Logged("refresh_requested"), 0);

  CloseAd();
  Step(4);
  EXPECT_EQ(LocalAds::Showing(), 2);
  Run(21);
  EXPECT_EQ(Logged("Banner refresh_requested"), 1);
}

TEST_P(InlineAds, TheRectangleKeepsClearOfTheBannerAndLivesOnlyInTheSelection) {
  Start("Selection");
  EXPECT_FALSE(Ads().TryGetMRECScreenRect());
  Ads().ShowAd(AdType::MREC);
  Step(4);
  // The lower right corner lies above the 80-pixel banner and a gap of 8. At 420 dpi the gap grows
  // to 8 * 420 / 160 = 21 pixels, while the banner's height stays at 80.
  EXPECT_EQ(Ads().TryGetMRECScreenRect().value().Max(), Vec2(1280, 720 - 80 - 8));

  host->App().SetScreen({.size = {1600, 720}, .dpi = 420});
  Scenes::Load("Selection");
  Run(0.5);
  EXPECT_EQ(Ads().TryGetMRECScreenRect().value().Max(), Vec2(1600, 720 - 80 - 21));

  Scenes::Load("AdSecond");
  Step(2);
  EXPECT_FALSE(Ads().TryGetMRECScreenRect());
  EXPECT_EQ(LocalAds::Showing(), 1);
}

TEST_P(InlineAds, ASlotCarriesItsAdWhileItIsActive) {
  Start("Selection");
  const ObjectRef slot = Object::Create("Slot");
  slot->SetSize({300, 250});
  slot->Add<NativeAdSlot>();
  Step(4);
  // The slot's place wins over the table's BottomRight: centred on 1280 x 720 it starts at (1280 -
  // 300) / 2 = 490 and (720 - 250) / 2 = 235. Moving it by (-400, 100) gives 90 and 135, as up
  // means a smaller y here.
  EXPECT_EQ(Ads().TryGetMRECScreenRect(), (Rect{490, 235, 300, 250}));

  slot->SetAnchoredPosition({-400, 100});
  // Only the object that holds the placement may release it, so this call must change nothing.
  Ads().UnregisterNativeSlot("MREC", Object::Create("Another slot"), true);
  Step(2);
  EXPECT_EQ(Ads().TryGetMRECScreenRect(), (Rect{90, 135, 300, 250}));

  slot->SetActive(false);
  EXPECT_EQ(LocalAds::Showing(), 1);
  slot->SetActive(true);
  Step(4);
  EXPECT_EQ(LocalAds::Showing(), 2);
}

TEST_P(InlineAds, ThePrivacyFormDropsEveryAdAndConsentBringsBackWhatWasWanted) {
  Start();
  std::vector<std::string> errors;
  const auto openForm = [&] { Ads().ShowPrivacyOptions([&](const std::string& error) { errors.push_back(error); }); };
  openForm();
  // Refused because the first form is still open. Its error therefore comes first in the list,
  // before the empty one with which the first form closes.
  openForm();
  EXPECT_EQ(LocalAds::Get().Live(), 0);
  EXPECT_EQ(ShowFull("Interstitial"), kFailed);
  consentGiven = false;
  Run(90);
  EXPECT_EQ(LocalAds::Get().Live(), 0);

  consentGiven = true;
  // Even a form that fails leads to a fresh look at consent, which is given again by now. The ads
  // in use before return, but "idle" was not requested earlier and stays unloaded.
  Faults::Get().Inject("consent.options", Fault::Throw("no form"));
  openForm();
  Step(4);
  EXPECT_EQ(LocalAds::Showing(), 1);
  EXPECT_TRUE(Ads().IsReady("Interstitial"));
  EXPECT_EQ(LoadsOf("idle"), 0);
  EXPECT_THAT(errors,
              testing::ElementsAre("Please close the current ad before changing privacy choices.", "", "no form"));
}

using InterstitialPanel = AdTest;

TEST_F(InterstitialPanel, ShrinksAwayAfterAnInterstitialUnlessShownAgain) {
  Start();
  Open("- {name: Panel, PanelInterClose: {panelContent: Notice}, children: [{name: Notice}]}");
  EXPECT_FALSE(Shown("Notice"));
  const auto panel = Find<PanelInterClose>("Panel");

  panel->Show();
  // A rewarded ad must not set off the panel: the notice is still there after these 3 seconds and
  // the next interstitial.
  ShowReward();
  CloseAd();
  Run(3);
  ShowFull("Interstitial");
  CloseAd();
  Run(1);
  EXPECT_TRUE(Shown("Notice"));
  // Cancels the hiding that the interstitial just started; otherwise the notice would be gone
  // before the last part of the test.
  panel->Show();
  Run(3);

  ShowFull("Interstitial");
  CloseAd();
  // The notice holds still for about 2 seconds after the close and then shrinks quickly: partly
  // shrunk at 2.15, hidden at 2.35.
  Run(2.15);
  EXPECT_TRUE(Shown("Notice"));
  EXPECT_NEAR(Find("Notice")->LocalScale().x, 0.7, 0.15);
  Run(0.2);
  EXPECT_FALSE(Shown("Notice"));
}

}  // namespace
}  // namespace test

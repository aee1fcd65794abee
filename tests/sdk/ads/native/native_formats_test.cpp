// What each format does in its own way.
#include "engine/audio/audio_source.h"
#include "tests/sdk/ads/native/native_ad_fixture.h"

namespace ZelvoSDK::Ads {
namespace {

using enum NativeAdEvent;
using platform::PixelRect;
using testing::ElementsAre;
using testing::IsEmpty;

// One row of a placement table. The expected rectangle is x, y, width and height in pixels, with y
// counted down from the top of the screen.
struct Layout {
  engine::ScreenMetrics screen;
  std::string fields;
  PixelRect expected;
};

// --- Full screen ---

TEST_F(NativeAdTest, TheGameStaysPausedUntilTheLastFullScreenAdHasGone) {
  const auto first = Place<VeviziAd>("VeviziAd");
  const auto second = Object::Create("")->Add<VeviziAd>([](VeviziAd& ad) {
    ad.ConfigureRuntime({.placementName = "Second", .androidIds = {"b"}}, -1, 2, true, false, true, 0, true);
  });
  // A scale other than 1 tells a pause that restores the earlier value from one that simply resets
  // to normal speed.
  Time::SetScale(0.5F);
  Load(first);
  first->ShowAd();
  EXPECT_EQ(Time::Scale(), 0.5F) << "the show is not confirmed yet";
  first->OnAdShown("");
  first->OnAdShowSuccess("");
  Show(second);
  EXPECT_EQ(plugin->request.showCloseAfterSeconds, 0);

  // The pause is shared by the ads on screen: the end of the first must not resume the game while
  // the second still shows.
  first->OnAdDestroyed("");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(engine::Audio::IsPaused());
  // The setting acts on an ad that is already showing, so it gives up the pause at once and can
  // take it again, each time with 0.5 as the value to return to.
  second->SetPauseOnShow(false);
  EXPECT_EQ(Time::Scale(), 0.5F);
  second->SetPauseOnShow(true);
  EXPECT_EQ(Time::Scale(), 0);
  // No OnAdDestroyed arrives in this case, so the destroyed object itself has to release its hold
  // on time and sound.
  Find("Second")->DestroyNow();
  EXPECT_EQ(Time::Scale(), 0.5F);
  EXPECT_FALSE(engine::Audio::IsPaused());
}

TEST_F(NativeAdTest, MessagesAfterAFullScreenAdHasClosedChangeNothing) {
  const auto ad = Place("VeviziAd");
  Show(ad);
  // Both calls come while the ad is on screen and reach the plug-in with nothing: shown holds one
  // rectangle, and the second request for a is the one made after closing.
  ad->LoadAd();
  ad->ShowAd();
  ad->OnAdDestroyed("");
  EXPECT_THAT(Heard(), ElementsAre(LoadAvaiable, ShowRequest, NativeAdEvent::Show, NativeAdEvent::Show, None));

  // The messages are sent by name, as text. A late OnAdShown, if it were obeyed, would pause the
  // game with no ad left to end the pause.
  for (const char* message :
       {"OnAdClicked", "OnAdShown", "OnAdShowSuccess", "OnAdFailedToShow", "OnAdLoaded", "OnAdFailedToLoad"}) {
    ad->Owner()->Send(message, std::string());
  }
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_EQ(Time::Scale(), 1);
  ad->LoadAd();
  EXPECT_THAT(plugin->requested, ElementsAre("a", "a"));
  EXPECT_THAT(plugin->shown, ElementsAre(PixelRect{0, 0, 1280, 720}));
}

TEST_F(NativeAdTest, AFullScreenAdCanCoverAPlaceholderAndFailsWhenThePlugInThrows) {
  // With useDeviceScreenSize off, the ad takes the rectangle of Slot instead of the whole screen.
  // Slot stays hidden until a show goes through, so a failed show leaves no empty frame behind.
  const auto ad = Place("VeviziAd", "androidAdUnitIds: [a], useDeviceScreenSize: false, placeholderGo: Slot");
  EXPECT_FALSE(Shown("Slot"));
  Load(ad);
  plugin->showThrows = true;
  ad->ShowAd();
  ExpectLog("[Ad] ShowAd native call failed: no window");
  EXPECT_THAT(Heard(), ElementsAre(LoadAvaiable, ShowFailed));
  EXPECT_FALSE(Shown("Slot"));

  plugin->showThrows = false;
  // There is no new load before this call: an ad whose show threw is still loaded and may be shown
  // again.
  ad->ShowAd();
  EXPECT_TRUE(Shown("Slot"));
  EXPECT_THAT(plugin->shown, ElementsAre(PixelRect{590, 210, 300, 200}));
}

TEST_F(NativeAdTest, TheLoadRoutineTimesOutAndItsCallbackHearsNoMore) {
  const auto ad = Place<VeviziAd>("VeviziAd");
  // The last argument is the limit in seconds. The routine is alive at 1.9 and over at 2.1, and
  // its handle then tests false.
  Events once;
  const RoutineHandle loading = ad->StartRoutine(ad->IELoadAd([&](NativeAdEvent e) { once.push_back(e); }, "", 2));
  Run(1.9);
  EXPECT_TRUE(loading);
  Run(0.2);
  EXPECT_FALSE(loading);
  // A load that arrives after the timeout still reaches the ad's own listeners, but not the
  // callback of the finished routine. The expiry then makes the ad unshowable and starts a new
  // request.
  ad->OnAdLoaded("");
  ad->OnAdExpired("");
  EXPECT_THAT(once, ElementsAre(LoadTimeOut));
  EXPECT_THAT(Heard(), ElementsAre(LoadTimeOut, LoadAvaiable, LoadRequest));
  EXPECT_FALSE(ad->isCanShowAd);
}

// --- Collapsible ---

TEST_F(NativeAdTest, ACollapsibleBannerWaitsOutItsCooldownOnGameTime) {
  options.screen.size = {1080, 2340};
  const auto ad = Place<VeviziCollapse>("VeviziCollapse");
  Show(ad);
  ad->OnAdDestroyed("");
  Load(ad);
  Heard();
  // The cooldown is 15 seconds here: ten are played, the minute in the background does not count,
  // and the log reports 5.0 still to wait. The refused show raises no event.
  Run(10);
  host->Background(60);
  ad->ShowAd();
  EXPECT_EQ(Logged("[Ad] ShowAd skipped due to cooldown. Wait 5.0s."), 1);
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_FALSE(ad->IsDurationPassed());

  Run(5.1);
  // The same ad is set up anew while loaded; its next rectangle keeps its size, and y goes from -1
  // to 0.
  ad->ConfigureRuntime({.placementName = "Ad"}, 0, 0, true, 0, 1, 300);
  ad->ShowAd();
  EXPECT_THAT(plugin->shown, ElementsAre(PixelRect{0, -1, 1080, 983}, PixelRect{0, 0, 1080, 983}));
  // Destroyed gets a single entry: the earlier OnAdDestroyed came from the plug-in, and the ad
  // does not answer it with a destroy call.
  ad->Owner()->DestroyNow();
  EXPECT_THAT(plugin->destroyed, ElementsAre("Ad"));
}

// --- Banner ---

TEST_F(NativeAdTest, BannerRectangles) {
  // The safe area is x, y, width and height with y counted up from the bottom. On the notched
  // screen that leaves 60 pixels free below and 2400 - 60 - 2240 = 100 above. A bottom banner with
  // an offset of 5 therefore starts at 2400 - 60 - 90 - 5 = 2245, and a top one at 100.
  const engine::ScreenMetrics phone{{1080, 2400}}, notched{{1080, 2400}, {20, 60, 1060, 2240}};
  // Sizes and positions are clamped. A height of 40 grows to 88, which is 32 at density 2.75; a
  // width of 5000 shrinks to 1080; customX 2000 becomes 1080 - 300 = 780, and customY -5 becomes
  // 0. Centring rounds down, as 389.5 gives 389. Without a transform to follow, RectTransform
  // placement falls back on the bottom edge.
  const Layout layouts[] = {
      {phone, "horizontalMarginPx: 20", {20, 2310, 1040, 90}},
      {phone, "bannerWidthPx: 301, bannerHeightPx: 40", {389, 2312, 301, 88}},
      {notched, "verticalOffsetPx: 5", {20, 2245, 1060, 90}},
      {notched, "position: Top", {20, 100, 1060, 90}},
      {notched, "respectSafeArea: false, bannerWidthPx: 5000", {0, 2310, 1080, 90}},
      {phone, "placementMode: CustomPixels, customX: 2000, customY: -5, bannerWidthPx: 300", {780, 0, 300, 90}},
      {phone, "placementMode: RectTransform", {0, 2310, 1080, 90}},
      {{}, "placementMode: RectTransform, placementRectTransform: Slot", {590, 210, 300, 200}},
  };
  for (const Layout& layout : layouts) {
    options.screen = layout.screen;
    const auto ad = Place<VeviziBanner>("VeviziBanner", layout.fields);
    plugin->density = 2.75F;
    EXPECT_EQ(ad->ComputeBannerRect(), layout.expected) << layout.fields;
  }
}

TEST_F(NativeAdTest, ABannerFallsBackOnItsOtherIdsAndAsksForImagesOnly) {
  // A blank main id counts as none, so the image and video lists are joined in that order, without
  // blanks or repeats: a, b, c.
  const auto ad = Place<VeviziBanner>("VeviziBanner", R"(androidAdUnitIds: [" "], androidImageOnlyAdUnitIds: [a, "", b],
      androidVideoAdUnitIds: [b, c], layoutName: AD_BANNER_LAYOUT_video, autoRefreshSeconds: 20)");
  EXPECT_THAT(ad->GetConfiguredAdUnitIds(), ElementsAre("a", "b", "c"));
  // Showing before anything is loaded starts the request and remembers the wish to show. The
  // layout name arrives in lower case and without its _video ending, and the refresh interval
  // stays 0 until a load has succeeded.
  ad->ShowAd();
  EXPECT_EQ(plugin->request.layoutName, "ad_banner_layout");
  EXPECT_FALSE(plugin->request.mediaAllowed);
  EXPECT_EQ(plugin->refreshSeconds, 0);

  ad->OnAdLoaded("");
  EXPECT_EQ(plugin->refreshSeconds, 20);
  // The new placement applies to a banner already on screen once UpdateVisiblePlacement shows it
  // again. The first rectangle is the default one, at 720 - 90 = 630.
  ad->SetPlacementPixels(10, 20, 300, 50, false);
  ad->UpdateVisiblePlacement();
  EXPECT_THAT(plugin->shown, ElementsAre(PixelRect{0, 630, 1280, 90}, PixelRect{10, 20, 300, 50}));
  EXPECT_TRUE(ad->IsTopEdgePlacement());

  ad->DestroyAd();
  // A load that arrives after DestroyAd raises no event and does not bring the banner back.
  ad->OnAdLoaded("");
  ad->Owner()->DestroyNow();
  EXPECT_THAT(Heard(), ElementsAre(LoadRequest, LoadAvaiable, ShowRequest, None, Destroyed));
}

TEST_F(NativeAdTest, OfABannersNestedEventsOnlyAFailedShowIsDelivered) {
  for (const bool fails : {false, true}) {
    const auto ad = Place("VeviziBanner");
    plugin->showThrows = fails;
    // The listener calls ShowAd from inside an event. The ShowRequest this raises changes Status
    // but is not delivered. A ShowFailed is delivered once; the second failure, caused from within
    // it, is not, or listener and ad would call each other without end.
    const Subscription insisting = ad->onResult.Subscribe([ad](NativeAdEvent event) {
      if (event == LoadAvaiable || event == ShowFailed) ad->ShowAd();
    });
    Load(ad);
    EXPECT_EQ(Heard(), (fails ? Events{LoadRequest, LoadAvaiable, ShowFailed} : Events{LoadRequest, LoadAvaiable}));
    EXPECT_EQ(ad->Status, fails ? ShowFailed : ShowRequest);
  }
}

// --- Medium rectangle ---

TEST_F(NativeAdTest, MediumRectangles) {
  // Here the safe area is 1040 wide from x 20, so its right edge is at 1060, and the third value
  // of the metrics is the dots per inch.
  const engine::ScreenMetrics phone{{1080, 2400}, {}, 420}, notched{{1080, 2400}, {20, 60, 1040, 2240}, 420};
  // Width and height keep the ratio 300 to 250, as in 907 by 756. Top and bottom positions leave
  // 150 pixels for a banner: 2400 - 150 - 756 = 1494. A bannerAvoidanceHeightPx of 0 does not
  // remove the gap, which is then worked out as 181. On the notched screen, BottomRight gives 1060
  // - 907 - 10 = 143 and 2400 - 60 - 756 = 1584. An offset beyond the screen is clamped, and a
  // resolution of 0 still yields a size.
  const Layout layouts[] = {
      {phone, "position: Center", {86, 822, 907, 756}},
      {phone, "position: BottomCenter", {86, 1494, 907, 756}},
      {phone, "position: TopLeft, offsetX: 10", {10, 150, 907, 756}},
      {phone, "position: TopRight, bannerAvoidanceHeightPx: 0", {173, 181, 907, 756}},
      {phone, "position: BottomLeft, offsetY: 5000", {0, 0, 907, 756}},
      {notched, "position: BottomRight, avoidBannerOverlap: false, offsetX: 10", {143, 1584, 907, 756}},
      {notched, "position: CenterLeft", {20, 842, 907, 756}},
      {{{1920, 720}, {}, 480}, "position: Center", {636, 90, 648, 540}},
      {{{800, 480}, {}, 0}, "position: CenterRight", {397, 72, 403, 336}},
      {{}, "position: CustomRectTransform, placementRectTransform: Slot", {590, 210, 300, 200}},
  };
  for (const Layout& layout : layouts) {
    options.screen = layout.screen;
    EXPECT_EQ(Place<VeviziMREC>("VeviziMREC", layout.fields)->GetScreenRect(), layout.expected) << layout.fields;
  }
}

TEST_F(NativeAdTest, ARectangleMovesForANewGapUnlessItIsDestroyedFirst) {
  const auto ad = Place<VeviziMREC>("VeviziMREC", "androidAdUnitIds: [a], position: TopLeft");
  Show(ad);
  // Three calls end in one move, made on the next step with the last gap, 40. The gap of 80 is
  // still waiting when the ad is destroyed and must be dropped, and the second DestroyAd raises no
  // further None.
  for (const int gap : {150, 40, 40}) ad->SetBannerAvoidanceHeight(gap);
  Step();
  ad->SetBannerAvoidanceHeight(80);
  Heard();
  ad->DestroyAd();
  ad->DestroyAd();
  Step();
  EXPECT_THAT(plugin->moved, ElementsAre(PixelRect{0, 40, 605, 504}));
  EXPECT_THAT(Heard(), ElementsAre(None));
}

TEST_F(NativeAdTest, ARectangleIsDestroyedWithItsSlotOrWhenDisabledAndLoadsAgainWhenEnabled) {
  const auto slotted = Place<VeviziMREC>("VeviziMREC");
  slotted->SetRectTransformPlacement(Find("Slot"));
  Load(slotted);
  // The ad loses the object it is tied to between load and show, so it is destroyed with it and
  // ends in None without ever asking to show.
  Find("Slot")->DestroyNow();
  slotted->ShowAd();
  EXPECT_THAT(Heard(), ElementsAre(LoadAvaiable, None, None));

  Open("- VeviziMREC: {placementName: Own, androidAdUnitIds: [own]}", "Second");
  // Disabling destroys the loaded rectangle and enabling requests it again, hence own twice in the
  // list.
  Find("Own")->SetActive(false);
  Find("Own")->SetActive(true);
  EXPECT_THAT(plugin->requested, ElementsAre("a", "own", "own"));
  EXPECT_THAT(plugin->destroyed, ElementsAre("Ad", "Own"));
}

TEST_F(NativeAdTest, AnOlderRectangleLeavesTheViewToANewerOneOfItsName) {
  const auto older = Place<VeviziMREC>("VeviziMREC");
  // Both rectangles use the name "Ad", by which the plug-in is told what to destroy. If the older
  // one sent that call on its way out, it would take down the view the newer one now owns.
  const ObjectRef newer = older->Owner()->Clone();
  older->Owner()->DestroyNow();
  EXPECT_THAT(plugin->destroyed, IsEmpty());
  newer->DestroyNow();
  EXPECT_THAT(plugin->destroyed, ElementsAre("Ad"));
}

}  // namespace
}  // namespace ZelvoSDK::Ads

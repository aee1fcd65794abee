// What the four formats do alike.
#include "engine/scene/lifetime.h"
#include "engine/storage/files.h"
#include "platform/local/ads/local_ads.h"
#include "platform/local/local_recorders.h"
#include "sdk/ads/game_config.h"
#include "sdk/tracking/firebase_manager.h"
#include "tests/sdk/ads/native/native_ad_fixture.h"

namespace ZelvoSDK::Ads {
namespace {

using enum NativeAdEvent;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Pairs the component name used in scene text with the word that the format parameter of analytics
// events carries for it.
struct Format {
  const char *type, *word;
};
// GoogleTest builds the test name suffix from this output through PrintToStringParamName, so it
// may hold only letters, digits and underscores and must differ for each format.
void PrintTo(const Format& format, std::ostream* out) { *out << format.type; }

// Keeps the parameters of each event in order of arrival, grouped by event name. The override does
// not call the base class, so events end here.
struct RecordingAnalytics : platform::local::LocalAnalytics {
  void LogEvent(const std::string& name, const platform::ParameterMap& parameters) override {
    events[name].push_back(parameters);
  }
  std::map<std::string, std::vector<platform::ParameterMap>> events;
};

class NativeFormatTest : public NativeAdTest, public testing::WithParamInterface<Format> {
 protected:
  NativeFormatTest() {
    // Each run of the callback installs a new recorder and points analytics at it, so the pointer
    // follows the replacement and the lists start empty.
    registry.OnReset([this] { analytics = &platform::Install<platform::Analytics, RecordingAnalytics>(); });
  }

  Ref<NativeAd> PlaceAd(const std::string& fields = "androidAdUnitIds: [a]") { return Place(GetParam().type, fields); }

  /// One parameter of each event of that name.
  std::vector<platform::ParameterValue> Sent(const std::string& event, std::string_view parameter) {
    // The steps come before the reading, so that events sent a few frames after the plug-in's
    // message are counted too.
    Step(3);
    std::vector<platform::ParameterValue> values;
    for (platform::ParameterMap& parameters : analytics->events[event]) values.push_back(parameters[parameter]);
    return values;
  }

  RecordingAnalytics* analytics = nullptr;
};

INSTANTIATE_TEST_SUITE_P(, NativeFormatTest,
                         testing::Values(Format{"VeviziAd", "full"}, Format{"VeviziCollapse", "collapse"},
                                         Format{"VeviziBanner", "banner"}, Format{"VeviziMREC", "mrec"}),
                         testing::PrintToStringParamName());

TEST_P(NativeFormatTest, WalksItsIdsOnceAndStartsAgainAfterTheLast) {
  // Empty ids are passed over, and an id whose request throws gives way to the next one in the
  // same call. The first failure therefore leads from a past "throws" to b, and the second finds
  // only "" and ends the round. The repeated LoadAd adds no request while the first is pending, as
  // the list a, b, a below shows.
  const auto ad = PlaceAd(R"(androidAdUnitIds: ["", a, throws, b, ""])");
  int exhausted = 0;
  const Subscription counting = ad->onAllIdsFailedHost.Subscribe([&] { ++exhausted; });
  ad->LoadAd();
  ad->LoadAd();
  ad->OnAdFailedToLoad("");
  EXPECT_EQ(ad->CurrentAdUnitId(), "b");
  EXPECT_EQ(ad->Status, LoadRequest);
  ad->OnAdFailedToLoad("");
  EXPECT_EQ(heard.back(), LoadNotAvaiable);
  EXPECT_EQ(exhausted, 1);

  ad->LoadAd();
  // A payload that cannot be parsed still counts as a load; only the adapter name falls back to
  // "Unknown".
  ad->OnAdLoaded("not JSON");
  EXPECT_THAT(plugin->requested, ElementsAre("a", "b", "a"));
  EXPECT_EQ(heard.back(), LoadAvaiable);
  EXPECT_EQ(ad->adapterName, "Unknown");
}

TEST_P(NativeFormatTest, WithoutIdsOrWithoutAnInstanceEveryRequestStillEnds) {
  // One round has ids but gets no instance from the plug-in, the other has an instance but no ids.
  // Both must end in a single LoadNotAvaiable, without the signal that belongs to ids that were
  // tried and failed.
  for (const bool hasIds : {false, true}) {
    givesInstances = !hasIds;
    const auto ad = PlaceAd(hasIds ? "androidAdUnitIds: [a]" : "androidAdUnitIds: []");
    const Subscription watching = ad->onAllIdsFailedHost.Subscribe([] { ADD_FAILURE() << "no id has failed"; });
    ad->LoadAd();
    EXPECT_THAT(Heard(), Contains(LoadNotAvaiable).Times(1));
  }
  const auto ad = Find<NativeAd>("Ad");
  // Set by hand because nothing was loaded; the show then gets as far as the missing instance and
  // has to end in ShowFailed.
  ad->isCanShowAd = true;
  ad->ShowAd();
  EXPECT_THAT(Heard(), Contains(ShowFailed).Times(1));
  if (ad->Sibling<VeviziAd>()) ExpectLog("LoadAd: adInstance is null after InitializePlugin.");
}

TEST_P(NativeFormatTest, AReplacementBehindAShowingAdOnlyReachesAnalytics) {
  const auto ad = PlaceAd();
  Show(ad);
  // The reason chooses the event: "timer" is sent as z_ad_refresh and "Clicked" as z_ad_swap. The
  // first payload names no unit, so the ad's own id a is reported.
  ad->OnAdLoaded(R"({"replacementReason": "timer"})");
  ad->OnAdClicked("");
  // Heard also empties the list, so the check after the next replacement sees new events only.
  Heard();
  ad->OnAdLoaded(R"({"replacementReason": "Clicked", "adUnitId": "other", "mediationName": "Next"})");
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_EQ(ad->Status, Click);
  EXPECT_THAT(Sent("z_ad_refresh", "ad_unit_id"), ElementsAre("a"));
  EXPECT_THAT(Sent("z_ad_swap", "adapter"), ElementsAre("Next"));
  EXPECT_THAT(Sent("z_ad_swap", "format"), ElementsAre(GetParam().word));
}

TEST_P(NativeFormatTest, APaidEventFallsBackOnWhatTheAdKnows) {
  const auto ad = PlaceAd();
  Show(ad);
  // Micros are millionths, so 5001234567 is sent as 5001.234567. A blank currency becomes USD, and
  // a missing unit id becomes the name "Ad", not the configured id a.
  ad->OnAdPaid(R"({"valueMicros": 5001234567, "currencyCode": " "})");
  ad->OnAdPaid("");
  ad->OnAdPaid("{broken");
  // Once a context is set, its "Custom" takes the place of the format's own word. Before that, the
  // two unreadable payloads add no revenue event and leave one log line between them.
  ad->RevenueContext.emplace("Menu", "top", "Custom", "native", "top", 7);
  ad->OnAdPaid(R"({"valueMicros": 500000, "currencyCode": "EUR", "adUnitId": "a"})");
  EXPECT_THAT(Sent("ad_revenue_paid", "revenue_value"), ElementsAre(5001.234567, 0.5));
  EXPECT_THAT(Sent("ad_revenue_paid", "revenue_currency"), ElementsAre("USD", "EUR"));
  EXPECT_THAT(Sent("ad_revenue_paid", "ad_unit_id"), ElementsAre("Ad", "a"));
  EXPECT_THAT(Sent("ad_revenue_paid", "ad_format"), ElementsAre(GetParam().word, "Custom"));
  EXPECT_EQ(Logged("OnAdPaid parse"), 1);

  Run(3);
  std::string attributed;
  // Read returns something that converts to false when it succeeds, and puts the text into
  // attributed.
  EXPECT_FALSE(engine::Files::Read(engine::Lifetime::DataFolder() + "/attribution.jsonl", attributed, 1 << 20));
  for (const char* part : {"5001.234567", "EUR", "adapter_class", "display_id"}) {
    EXPECT_THAT(attributed, testing::HasSubstr(part));
  }
}

TEST_P(NativeFormatTest, AListenerMayThrowOrDestroyTheAd) {
  const auto ad = PlaceAd();
  // This listener is subscribed first, so its exception must not keep the event from the one after
  // it.
  const Subscription throwing = ad->onResult.Subscribe([](NativeAdEvent) { throw std::runtime_error("oops"); });
  const Subscription destroying = ad->onResult.Subscribe([ad](NativeAdEvent event) {
    // The enumerator needs its qualifier, because a plain Show inside a test finds the fixture's
    // method first. The ad then dies while its own message is still being handled, and the game
    // must not stay paused.
    if (event != NativeAdEvent::Show) return;
    ad->DestroyAd();
    ad->Owner()->DestroyNow();
  });
  Show(ad);
  EXPECT_FALSE(ad);
  EXPECT_THAT(plugin->destroyed, Contains("Ad"));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_P(NativeFormatTest, TheSharedCloseButtonScaleAndTheThemeReachThePlugIn) {
  const auto ad = PlaceAd();
  EXPECT_FLOAT_EQ(plugin->closeScale, 0.8F);
  // The ad is already placed when the scale changes, and the new value must still get through. The
  // theme arrives in lower case, and an empty one leaves the last theme in force.
  GameConfig::Get().SetCloseButtonScale(0.6F);
  ad->SetBannerTheme("DARK");
  ad->SetBannerTheme("");
  EXPECT_FLOAT_EQ(plugin->closeScale, 0.6F);
  EXPECT_EQ(plugin->theme, "dark");
}

TEST_P(NativeFormatTest, PlacedInASceneItRunsByItselfOnTheLocalPlugIn) {
  using platform::local::LocalAds;
  // With recording off the ad talks to LocalAds instead of the fixture's plug-in. The mode is set
  // in a reset callback so that it is in place when the scene opens.
  recording = false;
  registry.OnReset([] { LocalAds::Get().mode = platform::local::AdMode::All; });
  Open(fmt::format("- {}: {{placementName: Ad, androidAdUnitIds: [a]}}", GetParam().type));
  // No test code calls LoadAd or ShowAd here; the component has to do both within these six
  // seconds.
  Run(6);
  const auto ad = Find<NativeAd>("Ad");
  EXPECT_EQ(ad->Status, ShowSuccess);
  EXPECT_EQ(LocalAds::Showing(), 1);
  EXPECT_THAT(Sent("ad_revenue_paid", "ad_unit_id"), ElementsAre("a"));
  EXPECT_THAT(Sent("z_ad_load_telemetry", "format"), ElementsAre(GetParam().word));

  Tap("Close");
  Step(2);
  EXPECT_FALSE(ad->isCanShowAd || ad->IsNativeOverlayShowing());
  EXPECT_EQ(LocalAds::Showing() + LocalAds::Get().Live(), 0);
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace ZelvoSDK::Ads

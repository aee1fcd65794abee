/*
 * Checks the rules that ad settings pass through before use: how a placement is found by key, how
 * times are brought into range, how the test configuration replaces unit ids, how the close button
 * scale is limited, and how an adapter class becomes a network name. The cases work on plain
 * values and launch no app.
 */
#include "sdk/ads/ad_config.h"

#include <gmock/gmock.h>

#include <cmath>

#include "sdk/ads/game_config.h"

namespace {

using namespace ZelvoSDK::Ads;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(AdConfig, FindsTheFirstRowOfAKeyIgnoringCase) {
  const AdConfigList config{.placements = {{.key = " "}, {.key = "Interstitial"}, {.key = "interstitial"}}};
  // The second row wins although the third matches the case exactly, and a blank key is not found
  // even though a row has one.
  EXPECT_EQ(config.Find("interstitial"), &config.placements[1]);
  EXPECT_EQ(config.Find(" "), nullptr);
  EXPECT_EQ(config.Find("Inter"), nullptr);
}

TEST(AdConfig, NormalisesTimesAndTakesCloseTimingsOffInlineRows) {
  AdConfigList config{.placements = {{.format = AdPlacementFormat::MREC}, {.format = AdPlacementFormat::Collapse}},
                      .loadTimeoutSeconds = 90,
                      .retryBaseDelaySeconds = 0,
                      .retryMaxDelaySeconds = 0.5F,
                      .interstitialIntervalSeconds = -5};
  config.NormalizeForRuntime();
  // 90 is cut to 60, and the longest retry delay is raised from 0.5 to 1. The inline MREC row
  // loses its close delay; the Collapse row has one of 5.
  EXPECT_EQ(config.loadTimeoutSeconds, 60);
  EXPECT_EQ(config.retryMaxDelaySeconds, 1);
  EXPECT_EQ(config.interstitialIntervalSeconds, 0);
  EXPECT_EQ(config.placements[0].enableCloseButtonAfterSeconds, 0);
  EXPECT_EQ(config.placements[1].enableCloseButtonAfterSeconds, 5);
}

TEST(AdConfig, TheTestConfigurationLeavesNoRealUnitAndRewardedRowsStayStandard) {
  AdConfigList config{.placements = {{.standardFormat = StandardAdFormat::RewardedInterstitial,
                                      .androidStandardIds = {"real"},
                                      .iosStandardIds = {"real"}},
                                     {.standardFormat = StandardAdFormat::Banner, .androidNativeIds = {"real"}}}};
  AdTestConfiguration::Apply(config);
  EXPECT_THAT(config.placements[0].NativeIds(), IsEmpty());
  EXPECT_THAT(config.placements[0].StandardIds(), IsEmpty());
  EXPECT_THAT(config.placements[0].iosStandardIds, IsEmpty());
  EXPECT_THAT(config.placements[1].NativeIds(), ElementsAre("demo/native"));
  EXPECT_THAT(config.Find("SmokeAppOpen")->NativeIds(), IsEmpty());
  EXPECT_THAT(config.Find("SmokeAppOpen")->StandardIds(), ElementsAre("demo/app-open"));
}

TEST(AdConfig, TheCloseButtonScaleIsClampedAndOnlyChangesAreAnnounced) {
  GameConfig config;
  std::vector<float> announced;
  const Subscription changes = config.CloseButtonScaleChanged.Subscribe([&](float to) { announced.push_back(to); });
  // The scale starts at 0.8, so the first call is silent. NAN and -INFINITY give 1, 3 is clamped
  // to 1 and adds no news, and 0.2 is raised to 0.5.
  for (const float scale : {0.8F, NAN, 3.F, 0.2F, -INFINITY, 0.75F}) config.SetCloseButtonScale(scale);
  EXPECT_THAT(announced, ElementsAre(1, 0.5F, 1, 0.75F));
}

TEST(AdConfig, AdapterClassesGiveNetworkNames) {
  const std::pair<const char*, const char*> cases[] = {
      {" ", "Unknown"},
      {"com.kestrova.ads.SampleAdapter", "Sample Ads"},
      {"BareAdapter", "BareAdapter"},
      {"org.example.FooMediationAdapter", "Foo"},
      {"org.example.AdapterBarAdapter", "Bar"},
  };
  // Only the last part of a dotted name counts, without its Adapter affixes; an unknown name
  // without dots stays whole.
  for (const auto& [adapter, name] : cases) EXPECT_EQ(AdNetworkNames::CleanName(adapter), name);
}

}  // namespace

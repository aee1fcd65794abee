#include "framework/register.h"
#include "platform/clients.h"
#include "platform/local/ads/local_ads.h"
#include "platform/local/local_consent.h"
#include "platform/local/local_recorders.h"
#include "platform/local/local_url_opener.h"
#include "sdk/register.h"
#include "tests/support/test_app.h"

namespace Kestrova::HouseAds {
namespace {

using namespace platform::local;

struct PromoComponentsTest : test::AppTest {
  PromoComponentsTest() {
    RegisterLocalPlatform(registry, {.ads = AdMode::All});
    ZelvoSDK::RegisterSdk(registry);
    RegisterFramework(registry);
    options.contentOverrides["Scenes/Broth.yaml"] = "- name: Pot";
  }

  void BeforeStart() override { LocalConsent::Remember(true); }

  static std::vector<std::string> SelectedContent() {
    std::vector<std::string> events;
    for (const platform::Json& event : JsonLines(LocalAnalytics::kFile).Read("event")) {
      if (event["name"] == "select_content") events.push_back(event["parameters"].Dump());
    }
    return events;
  }
};

TEST_F(PromoComponentsTest, OnlyThePlainLoadAsksForAnAdAndReportsTheScene) {
  Open(
      "- {name: Go, size: [200, 200], SwitchScene: {}, Button: {OnClick: "
      "[self.LoadLevelWithLoadingScreenAndAd(Broth)]}}");
  Run(3);
  Tap("Go");
  Run(3);
  EXPECT_EQ(Scenes::Active().name, "Broth");
  EXPECT_EQ(LocalAds::ShowingFullScreen(), 0);

  Open("- {SwitchScene: {}, AutomaticSceneSwitch: {_levelToLoad: Broth}}");
  Run(0.9);
  EXPECT_EQ(Scenes::Active().name, "Fixture");
  Run(3);
  EXPECT_EQ(Scenes::Active().name, "Broth");
  EXPECT_EQ(LocalAds::ShowingFullScreen(), 1);
  EXPECT_EQ(SelectedContent(), std::vector<std::string>{R"({"content":"Broth","content_type":"gameplay"})"});
}

TEST_F(PromoComponentsTest, TheStoreButtonOpensTheStoreAndWobblesWhileTheGameIsPaused) {
  Open(R"(
- name: Store
  size: [200, 200]
  Button: {}
  MoreGames: {}
  MoreGamesAnalytics: {}
  ScaleWobble: {startScale: [1, 1, 1], pulseScale: 0.1}
- {name: Banner, at: [-400, 0], size: 100, Button: {}, HouseAdBannerAnalytics: {}}
- {name: Counted, at: [400, 0], size: 100, Button: {}, HouseAdAnalyticsBase: {}}
)");
  Tap("Banner");
  Tap("Counted");
  Tap("Store");
  EXPECT_EQ(dynamic_cast<LocalUrlOpener&>(platform::Client<platform::UrlOpener>()).Opened(),
            std::vector<std::string>{"market://search?q=pub"});

  Time::SetScale(0);
  Run(engine::kPi - Time::RealNow());
  EXPECT_NEAR(Find("Store")->LocalScale().x, 0.9, 0.001);
}

}  // namespace
}  // namespace Kestrova::HouseAds

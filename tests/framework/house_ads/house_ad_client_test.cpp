#include "engine/storage/prefs.h"
#include "framework/house_ads/house_banners.h"
#include "framework/house_ads/house_interstitials.h"
#include "tests/framework/promotion_fixture.h"

namespace {

using namespace Kestrova::HouseAds;
using Kestrova::Common::PromotionSettings;
using test::LoopbackServer;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kOwnInterstitial = R"(
- name: Own
  kt_owninterstitial: {instcanvas: Cover, instImage: Picture}
  children:
    - name: Cover
      order: 100
      CanvasScaler: {}
      children: [{name: Picture, Image: {}, Button: {OnClick: [Own.clicked]}}]
)";

class HouseAdTest : public test::PromotionTest {
 protected:
  std::string Ad(const Elements& changes = {}) const {
    return Banner({{"packed", "com.maker.new"},
                   {"image", server.Url("/wide.png")},
                   {"spotid", "s&amp;1"},
                   {"adid", "a 1"},
                   {"link", "market://details?id=new"},
                   {"showtimeout", "30"}},
                  changes);
  }
  static bool CoverShows() { return Find<engine::Canvas>("Cover")->IsEnabled(); }
};

TEST_F(HouseAdTest, WithoutAServerThePanelAndTheButtonAreInert) {
  PromotionSettings::Get() = *Content::LoadSettings<PromotionSettings>("Promotion");
  Open("[{use: HouseAd}, {use: MoreGamesButton}]");
  Run(1);
  EXPECT_TRUE(Object::Find("housead300x250"));
  EXPECT_THAT(Object::FindAll<engine::Graphic>(), IsEmpty());
  EXPECT_THAT(engine::Input::Targets(), IsEmpty());

  Open("- {name: Bare, Image: {}, kt_moregames: {instImage: self}}", "Bare");
  Run(1);
  ExpectLog("shows no house ad");
  EXPECT_EQ(Logged("shows no house ad"), 1);
}

TEST_F(HouseAdTest, ThePanelLoadsWhenAStepShowsItAgainAndMovesOnAfterAClick) {
  options.wallClock = [] { return 1'700'000'000.5; };
  Restart();
  device->advertisingId = "id/42";
  server.Serve("/loadbanner.php?load=0", Ad());
  server.Serve("/loadbanner.php?load=1", Ad({{"image", server.Url("/square.png")}}));
  Open("- use: HouseAd");
  Find("housead300x250")->SetActive(false);
  ASSERT_TRUE(AwaitRequest("/loadbanner.php?load=0"));
  Find("housead300x250")->SetActive(true);
  EXPECT_FALSE(Shown("HouseAdCard"));

  ASSERT_TRUE(AwaitShown("HouseAdCard"));
  ASSERT_TRUE(AwaitRequest("/loadbanner.php?impressieok"));
  const std::string ad = "=1&spotid=s%261&adid=a%201&bid=com.kestrova.simmora&deviceid=id%2F42";
  EXPECT_THAT(server.Requests("/loadbanner.php?impressieok"), ElementsAre("/loadbanner.php?impressieok" + ad));
  EXPECT_EQ(engine::Prefs::GetInt("ktinstshowtimeout"), 1'700'001'800);
  const Ref<engine::Image> picture = Find<engine::Image>("HouseAdPicture");
  EXPECT_EQ(picture->sprite->size, kWide);

  Run(1);
  const engine::Rect card = Find("HouseAdCard")->WorldBounds();
  EXPECT_LT(card.Max().x * engine::kStageUnitsPerWorldUnit, -350) << "It must leave the dish clear";
  EXPECT_GE(card.Min().y * engine::kStageUnitsPerWorldUnit, -270) << "It must stay above the banner";

  Tap("HouseAdCard");
  ASSERT_TRUE(Await([&] { return picture->sprite->size == kSquare; }));
  EXPECT_THAT(server.Requests("/loadbanner.php?clicked"), ElementsAre("/loadbanner.php?clicked" + ad));
  EXPECT_THAT(opener->Opened(), ElementsAre("market://details?id=new"));
  EXPECT_EQ(Logged("id/42") + Logged("id%2F42"), 0);
}

TEST_F(HouseAdTest, TheOwnInterstitialSkipsInstalledGamesAndPausesUntilItIsTapped) {
  device->packages = {"com.maker.old"};
  server.Serve("/loadbannerown.php?load=", Ad({{"packed", "com.maker.old"}}));
  server.Serve("/loadbannerown.php?load=2", Ad());
  Open(kOwnInterstitial);
  Open("- name: Elsewhere", "Next");
  ASSERT_TRUE(Await([&] { return Logged("LaunchOtherApp") == 1; }));
  const double skippedAt = Time::Now();
  EXPECT_FALSE(CoverShows());

  ASSERT_TRUE(Await(CoverShows));
  EXPECT_GE(Time::Now() - skippedAt, 0.4);
  EXPECT_EQ(server.Requests("/loadbannerown.php?load=").size(), 3);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_NEAR(Find("Picture")->Size().x, 983.04, 0.01);

  Tap("Picture");
  ASSERT_TRUE(Await([] { return !Object::Find("Own"); }));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(server.Requests("/loadbannerown.php?clicked"),
              ElementsAre("/loadbannerown.php?clicked=1&spotid=s%261&bid=com.kestrova.simmora&deviceid="));
  EXPECT_THAT(opener->Opened(), ElementsAre("market://details?id=new"));
}

TEST_F(HouseAdTest, TheEndOfTheListSendsTheInstallCheckAndRemovesTheOwnInterstitial) {
  server.Serve("/loadbannerown.php?load=0", "<banner><packed>zero</packed></banner>");
  Open(kOwnInterstitial);
  ASSERT_TRUE(Await([] { return !Object::Find("Own"); }));
  EXPECT_THAT(server.Requests("/loadbannerown.php?installcheck"),
              ElementsAre("/loadbannerown.php?installcheck=1&spotid=&bid=com.kestrova.simmora&deviceid="));
}

TEST_F(HouseAdTest, ABadReplyOrPictureShowsNothingAndDoesNotPause) {
  server.Serve("/text.png", "no picture");
  Open(kOwnInterstitial + std::string("- use: HouseAd"));
  int failures = 0;
  const auto expectBothToFail = [&] {
    failures += 2;
    ASSERT_TRUE(Await([&] { return Logged("shows no house ad") == failures; }));
    EXPECT_FALSE(CoverShows() || Shown("HouseAdCard"));
    EXPECT_EQ(Time::Scale(), 1);
  };
  const auto retry = [&] {
    for (const auto& client : Object::FindAll<HouseAdClient>()) client->loadbanner(0);
    expectBothToFail();
  };

  expectBothToFail();  // Not found.
  for (const std::string& body : {std::string("Sorry"), "<ads>" + Ad() + "</ads>", Ad({{"link", "-"}}),
                                  Ad({{"packed", "-"}}), Ad({{"image", server.Url("/text.png")}}),
                                  Ad({{"image", server.Url("/missing.png")}}), Ad({{"image", "file:///dev/zero"}})}) {
    SCOPED_TRACE(body);
    server.Serve("/loadbanner", body);
    retry();
  }
  for (const auto bad : {LoopbackServer::CutOff, LoopbackServer::Endless}) {
    server.On("/loadbanner", bad);
    retry();
  }

  server.Serve("/loadbanner", Ad({{"showtimeout", "soon"}}));
  Find<kt_moregames>("HouseAdClient")->loadbanner(0);
  ASSERT_TRUE(Await([&] { return Logged("bad number") == 1; }));
  EXPECT_FALSE(Shown("HouseAdCard"));
  EXPECT_THAT(server.Requests("/"), testing::Not(testing::Contains(testing::HasSubstr("impressieok"))));
  ExpectLog("shows no house ad");
}

TEST_F(HouseAdTest, TheInterstitialOnlyCollectsTheRemoteSettings) {
  const Elements settings{{"packed", "com.maker.new"}, {"showadcompany", "3,1"}, {"adadmobid", "one<b>two</b>"},
                          {"adhostid", "host"},        {"adfbid", ""},           {"adcounter", "4"}};
  server.Serve("/loadbanner.php?load=0", Banner(settings, {}));
  server.Serve("/loadbanner.php?load=1", Banner(settings, {{"packed", "zero"}}));
  server.Serve("/loadbanner.php?installcheck", Banner(settings, {{"adcounter", "9"}}));
  Open("- {name: Cover, order: 1, kt_interstitial: {instcanvas: self, BundleId: mine}}");

  Find<kt_interstitial>("Cover")->loadbanner(0);
  ASSERT_TRUE(Await([] { return !CoverShows(); }));
  EXPECT_THAT(server.Requests("/"),
              ElementsAre("/loadbanner.php?load=0&bid=mine&deviceid=", "/loadbanner.php?load=1&bid=mine&deviceid=",
                          "/loadbanner.php?installcheck=1&spotid=&adid=&bid=mine&deviceid="));
  const RemoteAdSettings& remote = RemoteAdSettings::Get();
  EXPECT_EQ(remote.showadcompany, 3);
  EXPECT_THAT(remote.addcomarray, ElementsAre("3", "1"));
  EXPECT_EQ(remote.admobAdsid, "one<b>two</b>");
  EXPECT_EQ(remote.adcounter, 9);
}

TEST_F(HouseAdTest, ThePlainBannerReportsAClickAndClosesItself) {
  Open("- {name: Plain, kt_banner: {}}");
  const Ref<kt_banner> banner = Find<kt_banner>("Plain");
  banner->blink = "https://store.test/";
  banner->OnClick();
  ASSERT_TRUE(Await([&] { return !opener->Opened().empty(); }));
  EXPECT_THAT(server.Requests("/"), ElementsAre(testing::StartsWith("/loadbannerrec.php?clicked=1&")));

  banner->closenow();
  Run(0.1);
  EXPECT_FALSE(Object::Find("Plain"));
}

}  // namespace

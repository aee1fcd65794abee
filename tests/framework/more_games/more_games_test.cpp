/*
 * Runs the More Games page against a loopback server that hands out a feed and its pictures. Game
 * builds one entry, ServeFeed publishes a list of them, and ShowPage asks the manager for the page
 * and steps the app until the preloader has gone. The tests then read the cards from the scene and
 * the requests from the server. A feed that was read is kept for later openings, so each test
 * serves its feed before the first Show. The last two tests stand apart and check the colour
 * parser and the small animation widgets.
 */
#include "framework/more_games/more_games_manager.h"
#include "framework/more_games/widgets.h"
#include "tests/framework/promotion_fixture.h"

namespace {

using namespace Kestrova::MoreGames;
using test::LoopbackServer;
using testing::ElementsAre;

constexpr const char* kFeed = "/loadmoregames.php";

class MoreGamesTest : public test::PromotionTest {
 protected:
  std::string Game(const std::string& name, const Elements& changes = {}) const {
    return Banner({{"packed", "com.maker." + name},
                   {"name", name + "|Free"},
                   {"link", "market://details?id=" + name},
                   {"icon", server.Url("/square.png")},
                   {"image", server.Url("/wide.png")},
                   {"color", "FF0000"},
                   {"tcolor", "ffffff"},
                   {"adid", "7"},
                   {"featured", "0"},
                   {"btext", ""},
                   {"text", ""}},
                  changes);
  }
  void ServeFeed(const std::string& games) { server.Serve(kFeed, "<feed><list>" + games + "</list></feed>"); }

  static MoreGamesManager& Manager() { return *MoreGamesManager::Instance(); }
  // True means only that the preloader has gone. That also happens when the reply was unreadable
  // and no page opened, so callers check separately what is showing.
  [[nodiscard]] bool ShowPage() {
    Manager().Show();
    return Await([] { return !Shown("PreLoader"); });
  }

  static ObjectRef Part(std::string_view name, std::string_view page = "Landscape") {
    return Find(fmt::format("{}/Panel/{}", page, name));
  }
  static bool Showing(std::string_view name) { return Part(name)->IsActiveInHierarchy(); }
  static const List<Ref<BannerItem>>& Cards(std::string_view page = "Landscape") {
    return Part("Layout", page)->Get<MoreGamesContent>()->Items;
  }
  static std::vector<std::string> Names(std::string_view page = "Landscape") {
    std::vector<std::string> names;
    for (const Ref<BannerItem>& card : Cards(page)) names.push_back(card->NameField->text);
    return names;
  }
  // Waits for every icon but only for the first card's large picture. There must be at least one
  // card.
  [[nodiscard]] bool AwaitPictures() {
    return Await([] {
      return Cards()[0]->Face->sprite && std::ranges::all_of(Cards(), [](auto& card) { return !!card->Icon->sprite; });
    });
  }
  void TapOn(const ObjectRef& object) {
    Run(1);  // The panel slides in.
    host->Tap(host::HeadlessHost::StagePosition(object));
  }
};

TEST_F(MoreGamesTest, TheButtonOpensThePageWithOneFeaturedGameFirstAndTheOthersLast) {
  // The id sent as bid comes from the folder above "files", and its space and ampersand must
  // arrive percent-encoded. The option takes effect at a launch, hence the Restart.
  options.dataFolder += "/com.first/com.my game&co/files";
  Restart();
  // Has to follow Restart, which installs a new device.
  device->packages = {"com.maker.Owned"};
  // Owned is dropped because its package is installed, and Broken because it has no btext element.
  // F1 leads as the featured game, B1 and B2 keep their feed order, and the other featured games
  // F2 and F3 close the list. The "yes" and "x" in B2 are not numbers, yet the entry stays and
  // counts as not featured.
  ServeFeed(Game("B1") + Game("F1", {{"featured", "2"}, {"btext", "Get it"}, {"text", "New this week"}}) +
            Game("Owned") + Game("F2", {{"featured", "1"}, {"text", "Not first"}}) + Game("Broken", {{"btext", "-"}}) +
            Game("B2", {{"featured", "yes"}, {"adid", "x"}}) + Game("F3", {{"featured", "1"}}));
  Open("- {use: MoreGamesButton, name: More}");

  Tap("More");
  ASSERT_TRUE(Await([] { return Showing("Layout"); }));
  EXPECT_FALSE(Shown("PreLoader"));
  EXPECT_THAT(server.Requests(kFeed), ElementsAre("/loadmoregames.php?bid=com.my%20game%26co&moregamesversion=1"));
  EXPECT_THAT(Names(), ElementsAre("F1", "B1", "B2", "F2", "F3"));
  EXPECT_EQ(Part("Layout/Message")->Get<engine::Text>()->text, "New this week");
  EXPECT_EQ(Cards()[0]->MessageText->text, "Get it");
  EXPECT_EQ(Cards()[0]->InstallButtonText->text, "Get it");
  // B1 has an empty btext, so its button falls back to a stock word.
  EXPECT_EQ(Cards()[1]->InstallButtonText->text, "Play");
  EXPECT_EQ(Cards()[1]->InstallButtonImage->color, Color::Hex(0xFF0000));

  TapOn(Part("Close"));
  EXPECT_FALSE(Shown("Landscape"));
  // The second opening must use the feed already read, so the request count below stays at one.
  Tap("More");
  ASSERT_TRUE(AwaitShown("Landscape"));
  EXPECT_EQ(Cards().Count(), 5);
  EXPECT_EQ(server.Requests(kFeed).size(), 1);

  host->PressBack();
  EXPECT_FALSE(Shown("Landscape"));
  EXPECT_FALSE(engine::Input::BackPressed()) << "the key that closes the page must not reach the scene beneath";
  // With the page closed, the same key must now get through and must not open anything.
  host->PressBack();
  EXPECT_FALSE(Shown("PreLoader"));
  EXPECT_TRUE(engine::Input::BackPressed());
}

TEST_F(MoreGamesTest, LinksAreTakenLiterallyAndOnlyWebAndStoreLinksOpen) {
  // The first link mixes a bare ampersand with an escaped one and must come out character for
  // character. The link of B has a scheme that may not be opened, so tapping it leaves no trace in
  // the opener.
  ServeFeed(Game("A", {{"link", "https://store.test/?a=1&b=2&amp;c"}}) + Game("B", {{"link", "file:///bin/sh"}}) +
            Game("C"));
  ASSERT_TRUE(ShowPage());
  EXPECT_EQ(Cards()[0]->MessageText->text, "Play these games!");

  for (const Ref<BannerItem>& card : Cards()) TapOn(card->Owner());
  // The publisher name goes into a query, so the space becomes %20 and the ampersand %26.
  Manager().AndroidPublisherID = "Me & you";
  Manager().GoToPublisherPage();
  EXPECT_THAT(opener->Opened(), ElementsAre("https://store.test/?a=1&b=2&amp;c", "market://details?id=C",
                                            "market://search?q=pub:Me%20%26%20you"));
}

TEST_F(MoreGamesTest, PicturesArriveEvenWhileThePageIsClosedAndBadOnesFallBack) {
  // Three replies that arrive but give no usable picture: plain text, a PNG cut after 50 bytes,
  // and one that is 3000 pixels wide. With a missing file, a file link and an empty link they make
  // six bad icons, and with Good seven cards.
  server.Serve("/text.png", "no picture");
  server.Serve("/half.png", Png(kWide).substr(0, 50));
  server.Serve("/huge.png", Png({3000, 1}));
  std::string games = Game("Good");
  for (const std::string& url : {server.Url("/missing.png"), server.Url("/text.png"), server.Url("/half.png"),
                                 server.Url("/huge.png"), "file://" + data.Path(), std::string()}) {
    games += Game("Bad", {{"icon", url}});
  }
  ServeFeed(games);
  ASSERT_TRUE(ShowPage());
  EXPECT_TRUE(Cards()[0]->Owner()->FindChild("FaceSpinner(Clone)"));
  // Closes the page while pictures are still on their way; the downloads must go on without it.
  Manager().Close();
  ASSERT_TRUE(AwaitPictures());

  // Stopped game time must not keep the page from opening or its pictures from appearing in full.
  Time::SetScale(0);
  ASSERT_TRUE(ShowPage());
  Run(1.1);
  EXPECT_EQ(Cards()[0]->Face->sprite->size, kWide);
  EXPECT_EQ(Cards()[0]->Face->color, Color::White());
  EXPECT_EQ(Cards()[0]->Icon->sprite->size, kSquare);
  EXPECT_FALSE(Cards()[0]->Owner()->FindChild("FaceSpinner(Clone)"));
  ASSERT_EQ(Cards().Count(), 7);
  // Compares the sprite itself, so each bad icon must share the manager's one fallback picture.
  for (int i = 1; i < 7; ++i) EXPECT_EQ(Cards()[i]->Icon->sprite, Manager().FallbackIconImg) << i;
}

TEST_F(MoreGamesTest, AskingAgainDuringASlowDownloadStartsNoSecondOne) {
  ServeFeed(Game("A"));
  int shows = 0;
  const Subscription counting = Manager().ShowEventHandler().Subscribe([&] { ++shows; });
  // From here until Release the server takes requests without answering, which keeps the download
  // open across the second Show.
  server.Hold();
  Manager().Show();
  ASSERT_TRUE(AwaitRequest(kFeed));
  Manager().Show();
  Run(1);
  EXPECT_TRUE(Shown("PreLoader"));

  server.Release();
  ASSERT_TRUE(AwaitShown("Landscape"));
  // Two calls to Show give three events by the time the page is visible.
  EXPECT_EQ(shows, 3);
  EXPECT_EQ(server.Requests(kFeed).size(), 1);
}

TEST_F(MoreGamesTest, BadRepliesLeaveTheFeedToBeFetchedAgain) {
  int errors = 0;
  const Subscription counting = Manager().DocLoadErrorEventHandler().Subscribe([&] { ++errors; });

  std::string deep;
  // Ten thousand nested elements test the parser's depth handling, not its syntax.
  for (int i = 0; i < 10000; ++i) deep = "<a>" + deep + "</a>";
  // Each body arrives in full but is no feed. The preloader goes away, no page opens and the load
  // error event stays silent, as the count of 0 below confirms.
  for (const std::string& body : {std::string("Sorry"), std::string(), "<feed>" + Game("A"), deep}) {
    server.Serve(kFeed, body);
    ASSERT_TRUE(ShowPage());
    EXPECT_FALSE(Shown("Landscape"));
  }
  ExpectLog("the feed cannot be read");
  EXPECT_EQ(errors, 0);

  // Here the transfer itself fails, which does raise the event, once per round, and shows the page
  // with the NoInternet part.
  for (const auto bad : {LoopbackServer::CutOff, LoopbackServer::Endless}) {
    server.On(kFeed, bad);
    ASSERT_TRUE(ShowPage());
    EXPECT_TRUE(Showing("NoInternet"));
    Manager().Close();
  }
  EXPECT_EQ(errors, 2);

  // None of the failures may be kept as the feed, so a good reply now fills the page.
  ServeFeed(Game("A"));
  ASSERT_TRUE(ShowPage());
  EXPECT_TRUE(Showing("Layout"));
  EXPECT_FALSE(Showing("NoInternet"));
}

TEST_F(MoreGamesTest, ASilentProbeShowsTheNoInternetPageUntilOneIsAnswered) {
  ServeFeed(Game("A"));
  // Gets the feed read first, so that what follows depends on the probe alone.
  ASSERT_TRUE(ShowPage());

  server.Hold();
  // Makes the unanswered probe give up quickly; the longer value further down leaves ample time
  // for an answer.
  Manager().ProbeSeconds = 0.05F;
  ASSERT_TRUE(ShowPage());
  EXPECT_TRUE(Showing("NoInternet"));
  EXPECT_FALSE(Showing("Layout"));

  server.Release();
  Manager().ProbeSeconds = 10;
  ASSERT_TRUE(ShowPage());
  EXPECT_FALSE(Showing("NoInternet"));
  EXPECT_TRUE(Showing("Layout"));
}

TEST_F(MoreGamesTest, AGameInstalledWhileThePreloaderLingersLeavesNoItems) {
  ServeFeed(Game("A"));
  Manager().AlwaysShowPreloader = true;
  Manager().Show();
  // The feed has been read at this point but the page is still held back by the preloader.
  // Installing the game now shows that ownership is checked again when the page opens.
  ASSERT_TRUE(Await([] { return Manager().BannerCount() == 1; }));
  device->packages = {"com.maker.A"};
  Run(0.9);
  EXPECT_FALSE(Shown("Landscape"));

  ASSERT_TRUE(AwaitShown("Landscape"));
  EXPECT_TRUE(Showing("NoItems"));
  EXPECT_FALSE(Showing("Layout"));
}

TEST_F(MoreGamesTest, ATallScreenGetsThePortraitPageAndALongFeedIsCut) {
  options.screen.size = {720, 1280};
  Restart();
  std::string games;
  // The loop runs up to and including the limit, so the feed is one entry too long. Empty icon
  // links spare the downloads.
  for (size_t i = 0; i <= kMaxFeedEntries; ++i) games += Game("A", {{"icon", ""}});
  ServeFeed(games);
  ASSERT_TRUE(ShowPage());
  EXPECT_TRUE(Part("Layout", "Portrait")->IsActiveInHierarchy());
  EXPECT_FALSE(Shown("Landscape"));
  EXPECT_EQ(Names("Portrait").size(), kMaxFeedEntries);
}

TEST(FeedColours, OnlySixHexadecimalDigitsCount) {
  EXPECT_EQ(ColorFromHexString("0a80Ff"), Color::Hex(0x0A80FF));
  // Exactly six hexadecimal digits are accepted, without a prefix. "-1-1-1" and "0x1234" have the
  // right length and would pass a parser that lets number functions take signs or prefixes.
  // Whatever is refused gives the same default green.
  for (const char* bad : {"", "#0A80FF", "FFF", "0A80FF00", "GGGGGG", "-1-1-1", "0x1234"}) {
    EXPECT_EQ(ColorFromHexString(bad), Color::Hex(0x689F38)) << bad;
  }
}

TEST_F(MoreGamesTest, WidgetsSlideSpinAndSquash) {
  Open(R"(
- {name: Slide, at: [20, 30], sprite: ui/box, TweenIn: {From: 100, Speed: 1, Easing: Linear}}
- {name: Spin, TweenRotate: {Speed: 8}}
- {name: Column, VerticalLayoutGroupCustom: {}, children: [{name: Row}]}
- name: Squash
  at: [300, 0]
  sprite: ui/circle
  TweenScale: {Speed: 0.2}
  OnPointerUpDown: {PointerDownEvent: [self.Scale], PointerUpEvent: [self.ScaleBack]}
)");
  const ObjectRef slide = Find("Slide");
  slide->Get<TweenIn>()->Animate();
  Run(0.5);
  // Restarts the slide halfway, when y is about -20. The start must be reckoned from the resting
  // place, 30 - 100 = -70; reckoned from the current place it would be -120.
  slide->Get<TweenIn>()->Animate();
  EXPECT_EQ(slide->AnchoredPosition(), Vec2(20, -70));
  Run(1);
  EXPECT_EQ(slide->AnchoredPosition(), Vec2(20, 30));
  EXPECT_NEAR(slide->Get<engine::Image>()->color.a, 0.5, 0.02);
  // Speed is the seconds per turn here: after 1.5 of 8 seconds the angle is 1.5 / 8 * 360 = 67.5
  // degrees, turning negative. The remainder makes 292.5 and -67.5 compare as equal.
  EXPECT_NEAR(std::remainder(Find("Spin")->LocalRotation().z, 360), -67.5, 2);

  host->Press(At("Squash"));
  Run(0.3);
  EXPECT_EQ(Find("Squash")->LocalScale(), Vec3(0.8F));
  host->Release(At("Squash"));
  Run(0.3);
  EXPECT_EQ(Find("Squash")->LocalScale(), Vec3(1));
}

}  // namespace

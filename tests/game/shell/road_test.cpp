// The way from the splash to a recipe and back, and the menu on it.

#include "engine/animation/animator.h"
#include "engine/render/draw_list.h"
#include "engine/ui/image.h"
#include "game/dish/stores.h"
#include "game/kit/common_manager.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

using RoadTest = test::ShellTest;
using RoadWithAdsTest = test::ShellWithAdsTest;

// Follows one child through two visits. Leaving by BarHome gives no tick, leaving the served dish
// by Menu gives one, and starting the dish again takes it away.
TEST_F(RoadTest, LeadsFromTheSplashThroughARecipeBackToItsTickedCard) {
  Launch("Loading");
  EXPECT_EQ(Scenes::Active().index, 0);
  ASSERT_TRUE(Reaches("Intro"));
  Tap("Play");
  ASSERT_TRUE(Reaches("Selection"));
  Tap("pancakes");
  ASSERT_TRUE(Reaches("Pancakes1"));
  Tap("BarHome");
  ASSERT_TRUE(Reaches("Selection"));
  EXPECT_FALSE(Shown("pancakes/Tick"));

  Go("Pancakes4");
  ASSERT_TRUE(WaitUntilShown("Menu"));
  // Puts a sauce into the store by hand instead of playing the recipe, so that there is a dish for
  // the menu to show as finished.
  PancakesStorage::Get().Saus = Content::FindSprite("pancakes/maple");
  Tap("Menu");
  Run(0.5);
  EXPECT_TRUE(Shown("LoaderOverlay"));
  ASSERT_TRUE(Reaches("Selection"));
  EXPECT_TRUE(Shown("pancakes/Tick") && Shown("pancakes/Finished"));
  EXPECT_FALSE(Shown("pizza/Tick"));

  // A second go at either dish starts from an empty one.
  PancakesStorage::Get().Toppings.push_back(std::make_shared<ToppingStorage>());
  // The store is checked right after the tap, before Pancakes1 is reached: choosing the card is
  // what empties it.
  Tap("pancakes");
  EXPECT_FALSE(PancakesStorage::Get().Saus);
  EXPECT_TRUE(PancakesStorage::Get().Toppings.empty());
  ASSERT_TRUE(Reaches("Pancakes1"));
  Tap("BarHome");
  ASSERT_TRUE(Reaches("Selection"));
  EXPECT_TRUE(!Shown("pancakes/Tick") && !Shown("pancakes/Finished") && Shown("pancakes/Plain"))
      << "restarted and left, the dish is no longer finished";
  // Fills every field checked below, so that a reset which forgot one of them would show.
  Pizza& pizza = Pizza::Get();
  pizza.sauce = pizza.cheese = pizza.cheeseCooked = Content::FindSprite("pancakes/maple");
  pizza.Toppings.push_back(std::make_shared<ToppingStorage>());
  pizza.isCooked = true;
  Tap("pizza");
  EXPECT_TRUE(!pizza.sauce && !pizza.cheese && !pizza.cheeseCooked && pizza.Toppings.empty() && !pizza.isCooked);
}

// Gives the live flag inside the store, not a copy, so the same function can be called before and
// after going home. Each instance has the same plain function type, which lets stores of unrelated
// types, with flags of different names, share one table.
template <class Store, auto Member>
bool& Flag() {
  return Store::Get().*Member;
}

// Each of these recipes saves its dish before the scene that serves it, so that the scenes after can rebuild it.
TEST_F(RoadTest, ADishSavedBeforeItIsServedIsNotTickedWhenTheChildGoesHome) {
  // `saver` is the object that gets the message `save` in `scene`, and `next` is the scene that
  // rebuilds the dish from what was saved. An empty `next` skips that step.
  struct Case {
    std::string card, scene, saver, save, next;
    bool& (*done)();
  };
  for (const Case& dish : std::vector<Case>{
           {"bonbons", "Bonbons2", "Step", "Save", "Bonbons3", &Flag<BonbonsStorage, &BonbonsStorage::IsInitialized>},
           {"omelette", "Omelette4", "Omelette", "Save", "Omelette5",
            &Flag<OmeletteStorage, &OmeletteStorage::IsInitialized>},
           {"cake", "Cake3", "Cake", "SaveCake", "Cake4", &Flag<CakeStorage, &CakeStorage::isInitialized>},
           {"ice-cream", "IceCream3", "Sundae", "SaveIceCream", "IceCream4",
            &Flag<IceCreamStorage, &IceCreamStorage::isInitialized>},
           {"milkshake", "Milkshake2", "Glass", "SaveMilkshake", "Milkshake3",
            &Flag<SavedMilkshake, &SavedMilkshake::isInitialized>},
           {"easter-egg", "Easter2", "Egg", "Save", "Easter3", &Flag<EasterStorage, &EasterStorage::IsInitialized>},
           {"sushi", "Sushi2", "Mat", "Save", "Sushi3", &Flag<SushiSaved, &SushiSaved::isInitialized>},
           {"pumpkin-pie", "PumkinPie5", "Pie", "Save", "PumkinPie6",
            &Flag<PumkinPieStorage, &PumkinPieStorage::IsInitialized>},
           {"grilled-cheese", "GrilledCheeseSandwich3", "Sandwich", "Save", "GrilledCheeseSandwich4",
            &Flag<GrilledCheeseSandwichStorage, &GrilledCheeseSandwichStorage::IsInitialized>},
           {"hot-dog", "HotDog3", "Dog", "SetHotdog", "HotDog4", &Flag<Hotdog, &Hotdog::isDone>},
           {"pizza", "Pizza4", "Pizza", "Cook", "Pizza5", &Flag<Pizza, &Pizza::isCooked>},
           {"christmas-ham", "XmasHam3", "Dish", "Save", "",
            &Flag<ChristmasHamStorage, &ChristmasHamStorage::IsInitialized>},
       }) {
    SCOPED_TRACE(dish.scene);
    Begin(dish.scene);
    Find(dish.saver)->Send(dish.save);
    Run(5);  // The pizza bakes.
    if (!dish.next.empty()) Go(dish.next);
    // The flag has to be true here and false after going home. Clearing it too early would leave
    // the serving scene without a dish; clearing it too late would tick a dish that was not
    // served.
    EXPECT_TRUE(dish.done()) << "the scene after has what it rebuilds from";
    Tap("BarHome");
    ASSERT_TRUE(Reaches("Selection"));
    EXPECT_FALSE(Shown(dish.card + "/Tick"));
    EXPECT_FALSE(dish.done());
  }
}

// Replaces the menu with forty cards, r0 to r39, so that it spans four screens of ten. Only r39
// uses the pancakes picture, which makes that picture a sign that the last card is being drawn.
class LongMenuTest : public test::ShellTest {
 protected:
  LongMenuTest() {
    std::string cards;
    for (int i = 0; i < 40; ++i) {
      // Doubled braces come out single, so the first card reads {use: RecipeCard, name: r0, with:
      // {title: R, scene: Last, picture: pizza/card}}.
      cards += fmt::format("{{use: RecipeCard, name: r{}, with: {{title: R, scene: Last, picture: {}/card}}}}, ", i,
                           i < 39 ? "pizza" : "pancakes");
    }
    options.contentOverrides["Scenes/shell/Selection.yaml"] =
        "[{use: MenuRoom}, {use: Shelf, with: {cards: [" + cards + "]}}]";
    // All cards lead to the scene Last, but its file lies in the folder r24. The test expects the
    // tick on that card and none on r25, which names the same scene.
    options.contentOverrides["Scenes/r24/Last.yaml"] = "[{use: Kitchen}, {use: MenuButton, active: true}]";
  }

  // Builds the stage's draw list and looks for a batch with that texture, compared by address. It
  // tells what would really be drawn, which being active in the scene does not.
  static bool DrawsLastPicture() {
    engine::DrawList frame;
    engine::DrawStage(frame);
    return std::ranges::count(frame.batches, &*Content::FindSprite("pancakes/card")->texture, &engine::Batch::texture) >
           0;
  }

  // One second lets the glide end, so positions read afterwards are those at rest.
  void Turn(std::string_view arrow) {
    Tap(arrow);
    Run(1);
  }
};

// A screen holds ten cards, so two turns from the start show r20 to r29. These stand in the
// columns r20/r21 to r28/r29, which puts r24 over r25 in the middle one, at x = 0.
TEST_F(LongMenuTest, TurnsByWholeCardsAndReopensWhereItWasLeftWithATickThatNeedsNoStore) {
  Begin("Selection");
  EXPECT_FALSE(Shown("BackArrow"));
  EXPECT_FALSE(DrawsLastPicture()) << "a picture that is out of view must not be loaded";
  // Does not wait for the glide, so that the next tap falls into it.
  Tap("ForwardArrow");
  Turn("ForwardArrow");
  // Five columns of two a screen: the middle one is the thirteenth.
  EXPECT_NEAR(At("r24").x, 0, 1) << "a second tap during the glide counts too";
  EXPECT_NEAR(At("r25").x, 0, 1);
  EXPECT_GT(At("r24").y, At("r25").y) << "the cards fill each column from the top";

  Tap("r24");
  ASSERT_TRUE(Reaches("Last"));
  Tap("Menu");
  ASSERT_TRUE(Reaches("Selection"));
  EXPECT_NEAR(At("r24").x, 0, 1);
  EXPECT_TRUE(Shown("r24/Tick"));
  EXPECT_FALSE(Shown("r25/Tick"));

  // A screen of another shape shows the same cards from its left edge.
  host->App().SetScreen({.size = {2100, 900}});
  Run(0.5);
  // At 900 pixels for 720 units of height, 2100 pixels make 1680 units, 400 more than before. With
  // the left edge fixed, the middle moves right by 200 and r24 stands at -200.
  EXPECT_NEAR(At("r24").x, -200, 1);
  host->App().SetScreen({.size = {1280, 720}});
  Run(0.5);
  EXPECT_NEAR(At("r24").x, 0, 1);

  host->Drag({200, 0}, {100, 0}, 40);
  Run(3);
  ASSERT_EQ(Scenes::Active().name, "Selection") << "a swipe starts no recipe";
  Turn("ForwardArrow");
  EXPECT_FALSE(Shown("ForwardArrow")) << "one more turn reaches the far end";
  EXPECT_TRUE(DrawsLastPicture());
  // From the last screen, r30 to r39, one turn back must show r20 to r29 again.
  Turn("BackArrow");
  EXPECT_NEAR(At("r24").x, 0, 1);
}

// Both helpers look their object up anew on each call, since the scenes are loaded several times
// and a kept reference would point into an old one.
TEST_F(RoadTest, WhatIsChosenAtHomeShowsOnTheMenuInTheNextRunToo) {
  const auto background = [] { return Find<engine::Image>("Room")->sprite->name; };
  const auto animated = [] { return Find<engine::Animator>("pizza/Dish")->IsEnabled(); };
  Begin("Selection");
  EXPECT_TRUE(animated());
  Tap("HomeButton");
  ASSERT_TRUE(Reaches("Home"));
  EXPECT_TRUE(Shown("Moving/Chosen"));
  // Picks the fourth backdrop by its place among the children and taps where it stands on the
  // stage.
  host->Tap(host::HeadlessHost::StagePosition(Find("Backdrops")->Child(3)));
  EXPECT_EQ(background(), "rooms/diner");
  // The second tap checks that the choice is not a toggle: Still has to stay chosen.
  Tap("Still");
  Tap("Still");
  EXPECT_TRUE(Shown("Still/Chosen") && !Shown("Moving/Chosen"));
  Tap("NextPage");
  Run(1);
  EXPECT_EQ(CommonManager::Get().currentPage, 1);

  // Launches the game again, so the backdrop and the still pictures can only come from what was
  // stored.
  Begin("Selection");
  EXPECT_EQ(background(), "rooms/diner");
  EXPECT_FALSE(animated());

  Go("Home");
  Tap("Moving");
  // Writes the setting directly with values beyond either end of the list. The menu must fall back
  // to its own backdrop and not index with them.
  for (const int outOfRange : {5, -1}) {
    engine::Prefs::SetInt("BgVal", outOfRange);
    Go("Selection");
    EXPECT_EQ(background(), "rooms/menu");
  }
  EXPECT_TRUE(animated());
}

TEST_F(RoadTest, TheHandOverWaitsASecondOfGameTime) {
  Open("- MoveToGameScene: {}");
  Time::SetScale(0);
  Run(3);
  Time::SetScale(1);
  Run(0.8);
  EXPECT_EQ(Scenes::Active().name, "Fixture");
  Run(0.4);
  EXPECT_EQ(Scenes::Active().index, 1);
}

// The scene is checked before the advertisement is closed: the button changes scenes at once and
// leaves the advertisement to appear over the new one.
TEST_F(RoadWithAdsTest, ButtonsAskForAnInterstitialAndDoNotWaitForIt) {
  Tap("Play");
  EXPECT_EQ(Scenes::Active().name, "Selection");
  ASSERT_TRUE(AnAdShows());
  CloseAd();

  // The event value of 5000000000 is larger than a 32-bit integer can hold (2147483647), so the
  // scene also checks that it loads without being cut down.
  Open(R"(
- use: Kitchen
- {name: Break, size: 100, Button: {}, ButtonCheckShowInter: {}, AnalyticsBehaviour: {eventValue: 5000000000}}
- {PreloadInterstitialAd: {}, PreloadRewardedVideoAd: {}})");
  // BarHome comes last because it leaves the scene that holds Break.
  for (const char* button : {"Break", "BarHome"}) {
    Run(40);
    Tap(button);
    ASSERT_TRUE(AnAdShows()) << button;
    CloseAd();
  }
  EXPECT_TRUE(Reaches("Selection"));
}

}  // namespace

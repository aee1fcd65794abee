// The cake and the Easter egg, from the child's choices to the table and round again.

#include "game/kit/cues.h"
#include "tests/game/recipes/decorated_dish.h"

namespace {

using engine::Image;

class CakeTest : public test::DecoratedDishTest {
 protected:
  // The order is fixed: the filling, then the sponge on top of it, then the frosting.
  void FillAndFrost() {
    Run(0.5);
    Touch("Lemon", 1.6);
    Drag("Sponge", "Filling");
    Run(1.5);
    Touch("Blueberry", 2);
  }
  /// Goes only where the hand leads.
  void Pipe() {
    // Asks the hand for its target before each stroke, because it moves on as the piping grows.
    // The limit of 14 ends the loop if the piping never finishes, and the checks that follow then
    // fail.
    for (int stroke = 0; stroke < 14 && Shown("Piping"); ++stroke) {
      // The route is in world units and Drag takes stage units, hence the factor.
      Drag("Bag", Vec2(Find<Cue>("BagHand")->Route()->to) * engine::kStageUnitsPerWorldUnit);
      Run(0.2);
    }
  }
};

TEST_F(CakeTest, IsServedAsMadeAndASecondGoStartsBare) {
  Begin("Cake3");
  FillAndFrost();
  Pipe();
  Leave("Next", "Cake4");
  Touch("Star");
  Drag("Heart", Vec2{-120, -90});
  Drag("BlueCandle", Vec2{60, 50});
  Run(0.5);
  // Takes hold of the candle above the point where it was dropped and moves it 130 units to the
  // left, so its stored x must be about -70.
  host->Drag(Vec2{60, 90}, Vec2{-70, 50});
  // Read before leaving, as the table has to show the same pieces in the same places.
  const Laid decorations = LaidIn("Decorations"), candles = LaidIn("Candles");
  ASSERT_EQ(decorations.size(), 2U);
  ASSERT_EQ(candles.size(), 1U);
  EXPECT_NEAR(std::get<2>(candles[0]), -70, 1);

  Leave("Next", "Cake5");
  EXPECT_TRUE(Shows("Filling", "cake/filling-lemon") && Shows("Frosting", "cake/frosting-blueberry"));
  EXPECT_EQ(LaidIn("Decorations"), decorations);
  EXPECT_EQ(LaidIn("Candles"), candles);
  Leave("Menu", "Selection");
  EXPECT_TRUE(Find("cake/Tick")->IsActive());

  // Jumps past the early steps to the scene that showed the filling before; nothing of the first
  // cake may be left there.
  Restart("cake", "Cake1");
  Go("Cake3");
  EXPECT_FALSE(Shown("Filling") || Shown("Frosting"));
  EXPECT_EQ(Find("Decorations")->ChildCount() + Find("Candles")->ChildCount(), 0);
}

// The cake is filled and frosted, but the child goes home from the decorating scene, so the card
// stays without a tick.
TEST_F(CakeTest, LeftBeforeItIsDecoratedIsNotTicked) {
  Begin("Cake3");
  FillAndFrost();
  Pipe();
  Leave("Next", "Cake4");
  Leave("BarHome", "Selection");
  EXPECT_FALSE(Find("cake/Tick")->IsActive());
}

class EasterEggTest : public test::DecoratedDishTest {
 protected:
  /// Taps a pot and then a part, three times.
  void Paint(const std::string& round, const std::array<const char*, 3>& pots) {
    // Pot i goes with zone i of the round. The second after each tap lets one part take its colour
    // before the next pot is chosen.
    for (int i = 0; i < 3; ++i) {
      Touch(pots[i]);
      host->Tap(host::HeadlessHost::StagePosition(Find(round + "/Zones")->Child(i)));
      Run(1);
    }
  }
  // Colours come in child order, which for the shell runs from the bottom band up.
  static std::vector<Color> ColoursOf(std::string_view layer) {
    std::vector<Color> colours;
    for (const ObjectRef& part : Find(layer)->Children()) colours.push_back(part->Get<Image>()->color);
    return colours;
  }

  const Color pink = Color::Hex(0xFF9FB8), yellow = Color::Hex(0xFFDD6B), blue = Color::Hex(0x7CC6EE),
              red = Color::Hex(0xF2695C), green = Color::Hex(0x8FD478), purple = Color::Hex(0xB9A2EE);
};

// Paints two eggs with different colours and patterns, so anything carried over from the first
// would show on the second.
TEST_F(EasterEggTest, IsShownAsPaintedAndASecondGoStartsWhite) {
  Begin("Easter2");
  Run(0.5);
  Paint("BandRound", {"blue", "yellow", "green"});
  Touch("dots");
  Paint("StripeRound", {"red", "purple", "pink"});
  Touch("waves");
  Touch("Done");
  Touch("chick");
  Drag("star", Vec2{40, -60});
  Run(0.5);
  const Laid stickers = LaidIn("Toppings");
  ASSERT_EQ(stickers.size(), 2U);

  Leave("Next", "Easter3");
  // The zones were painted from the top down with blue, yellow and green, so the shell reads in
  // reverse. The stripes further down keep the order in which they were painted.
  EXPECT_EQ(ColoursOf("Shell"), (std::vector{green, yellow, blue})) << "from the bottom up";
  EXPECT_TRUE(Shown("waves") && !Shown("dots") && !Shown("zigzag"));
  EXPECT_EQ(ColoursOf("waves"), (std::vector{red, purple, pink}));
  EXPECT_EQ(LaidIn("Toppings"), stickers);
  Leave("Menu", "Selection");
  EXPECT_TRUE(Find("easter-egg/Tick")->IsActive());

  Restart("easter-egg", "Easter1");
  Go("Easter2");
  Run(0.5);
  EXPECT_FALSE(Shown("Stripes") || Shown("Patterns"));
  // Red is used twice in a row, so a repeated colour must fill a second band as well: red, red,
  // pink reads pink, red, red from the bottom.
  Paint("BandRound", {"red", "red", "pink"});
  Touch("zigzag");
  Paint("StripeRound", {"blue", "green", "blue"});
  Touch("Done");
  Touch("heart");
  Leave("Next", "Easter3");
  EXPECT_EQ(ColoursOf("Shell"), (std::vector{pink, red, red}));
  EXPECT_TRUE(Shown("zigzag") && !Shown("waves"));
  // One sticker was added this time, so the two from the first egg are gone.
  EXPECT_EQ(LaidIn("Toppings").size(), 1U);
}

// The first drag dips the brush in the pot and the second takes it to the bottom band, which is
// index 0. The neighbouring band must not pick up the colour, and the patterns wait until the
// bands are painted.
TEST_F(EasterEggTest, ADraggedBrushCarriesItsPotsColourToTheBandThatItTouches) {
  Begin("Easter2");
  Run(0.5);
  Drag("Brush", "purple");
  Run(0.2);
  Drag("Brush", Vec2{0, -140});
  Run(1);
  const std::vector<Color> bands = ColoursOf("Shell");
  EXPECT_EQ(bands[0], purple);
  EXPECT_NE(bands[1], purple);
  EXPECT_FALSE(Shown("Patterns")) << "two bands are still bare";
}

}  // namespace

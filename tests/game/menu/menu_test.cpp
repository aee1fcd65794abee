/*
 * Drives the menu's tiles, rebuilders, book and badges with small scenes written as text, and
 * checks what is active, which picture or colour it has, and what is stored. Many tests open two
 * scenes in turn: the first records a choice, the second has fresh objects and must show it, so
 * the stores and engine::Prefs are the only link between them. Active children are compared as a
 * string of digits in child order, so "101" means that the first and third are on. A store value
 * is therefore set before the scene that reads it is opened.
 */
#include <limits>

#include "engine/storage/prefs.h"
#include "game/dish/stores.h"
#include "tests/game/kit/kit_fixture.h"

namespace test {
namespace {

using MenuTest = KitTest;

// One row of the table: how to reach a dish's store, and what the tile's methods must leave in it.
// An unset optional means that the method is not called for this tile; an empty string means that
// it is called and must leave neither the flag nor a topping.
struct Tile {
  std::string name;
  // Gives a reference, so the test can set the flag before a call and read it afterwards through
  // the same function.
  std::function<bool&()> done;
  std::function<List<ToppingRecord>&()> toppings;  ///< Empty for a dish without any.
  /// The store after each method that the tile has: "d" while it is done, "t" while it has toppings.
  std::optional<std::string> afterClick, afterReset;
  // One more method to call by name, skipped when empty. Its result uses the letters described
  // above.
  std::string restart, afterRestart;
};

// Flag is a pointer to the member that marks the dish as done. Stores whose flag is not called
// IsInitialized pass their own, as Macaroni does with &Macaroni::IsDone; the default is not looked
// up for them, so they need no such member.
template <class Store, auto Flag = &Store::IsInitialized>
Tile Row(std::string name, std::optional<std::string> afterClick, std::optional<std::string> afterReset,
         std::string restart = {}, std::string afterRestart = {}) {
  // The explicit bool& matters: without it the lambda would return a copy, and setting the flag
  // through the tile would not reach the store.
  Tile tile{name, []() -> bool& { return Store::Get().*Flag; }, {}, afterClick, afterReset, restart, afterRestart};
  // For a store not derived from ToppingList this branch is discarded at compile time, so the type
  // needs no Toppings member, and the function stays empty.
  if constexpr (std::is_base_of_v<ToppingList, Store>) {
    tile.toppings = []() -> auto& { return Store::Get().Toppings; };
  }
  return tile;
}

// Takes each row through a new, a finished, a clicked, a reset and a restarted tile. EasterMenu,
// for example, expects "t" after Clicked, so the flag is cleared and the toppings stay, and "d"
// after Reset, which is the other way round.
TEST_F(MenuTest, EveryTileShowsAndClearsItsOwnDish) {
  for (const Tile& tile : {
           Row<BonbonsStorage>("BonbonsMenu", "", "dt"),
           Row<ChristmasHamStorage>("ChristmasHamMenu", "", "d", "btnclk"),
           Row<CroissantsStorage>("CroissantsMenu", "", "d", "CroissantsStoragebtnclk"),
           Row<EasterStorage>("EasterMenu", "t", "d"),
           Row<FishSticksStorage>("FishSticksMenu", "", "d", "fishstickersbtnclk"),
           Row<GrilledCheeseSandwichStorage>("GrilledCheeseSandwichMenu", "", "dt", "btnGrillCheeseclk"),
           Row<BreakfastStorage>("MainMenuBreakfast", "t", "d"),
           Row<CupcakeStorage>("MainMenuCupcake", "t", "d"),
           Row<Macaroni, &Macaroni::IsDone>("MainMenuMacaroni", "dt", "d", "Macaronibtnclk", "d"),
           Row<NoodlesAndTeaStorage>("MainMenuNoodlesAndTea", "", "d"),
           Row<PokebowlStorage>("MainMenuPokebowl", "", "d", "PokeCakebtnclk"),
           Row<Spaghetti, &Spaghetti::isDone>("MainMenuSpaghetti", "dt", "d", "Spaghettibtnclk", "d"),
           Row<TacosStorage>("MainMenuTacos", "t", "d"),
           Row<OmeletteStorage>("OmeletteMenu", "t", "d", "Omelatebtnclk"),
           Row<PancakesStorage>("PanckagesMenu", "t", "d", "PanCakebtnclk"),
           Row<PumkinPieStorage>("PumkinPieMenu", "", "d"),
           Row<TurkeyStorage>("TurkeyMenu", "", "d"),
           Row<WafflesStorage>("WafflesMenu", "t", "d", "btnWafflesclk"),
           Row<CakeStorage, &CakeStorage::isInitialized>("MainMenuCake", {}, {}, "CakeStoragebtnclk"),
           Row<Hotdog, &Hotdog::isDone>("MainMenuHotdog", {}, {}),
           Row<IceCreamStorage, &IceCreamStorage::isInitialized>("MainMenuIceCream", {}, {}, "IceCreamBtnClk"),
           Row<SavedMilkshake, &SavedMilkshake::isInitialized>("MainMenuMilkShake", {}, {}, "milkshakebtn"),
           Row<Pizza, &Pizza::isCooked>("MainMenuPizza", {}, "", "PizzaBtnClick", "d"),
           Row<SushiSaved, &SushiSaved::isInitialized>("MainMenuSushi", {}, {}),
       }) {
    SCOPED_TRACE(tile.name);
    // The row's name becomes the component's key in the scene. The children stand in the order
    // dummy, complete, tick, so "100" is an unfinished dish and "011" a finished one with its
    // tick.
    const std::string scene = "- {name: Tile, CookingNew: {}, " + tile.name + R"(: {dummy: D, complete: C, tick: T},
   children: [{name: D}, {name: C, active: false}, {name: T, active: false}]})";
    // Sets the flag and puts in one topping before the call, so a letter missing from the result
    // was cleared by the method and was not simply absent from the start.
    const auto storeAfter = [&](const std::string& method) {
      tile.done() = true;
      // Calling an empty std::function throws, so the list is reached only after this test; the
      // return below relies on the same order.
      if (tile.toppings) tile.toppings() = {std::make_shared<ToppingStorage>()};
      Call("Tile", method);
      return std::string(tile.done() ? "d" : "") + (tile.toppings && !tile.toppings().empty() ? "t" : "");
    };

    Launch();
    Open(scene);
    EXPECT_EQ(ActiveChildren("Tile"), "100");
    // True for the two rows that expect "dt" after Clicked, Macaroni and Spaghetti. For them
    // Clicked itself has to finish the dish, so the test calls it where the other rows set the
    // flag by hand. An unset optional compares unequal, so rows without Clicked give false.
    const bool isPasta = tile.afterClick == "dt";
    if (isPasta) {
      Call("Tile", "Clicked");
    } else {
      tile.done() = true;
    }
    // The scene text starts with C and T inactive again, so "011" can only come from the tile
    // reading the store. TurkeyMenu keeps its dummy beside the tick and expects "101".
    Open(scene);
    EXPECT_EQ(ActiveChildren("Tile"), tile.name == "TurkeyMenu" ? "101" : "011");

    if (tile.afterClick) {
      EXPECT_EQ(storeAfter("Clicked"), tile.afterClick);
    }
    if (tile.afterReset) {
      EXPECT_EQ(storeAfter("Reset"), tile.afterReset);
      // The picture does not simply follow the flag. EasterMenu still has "d" in its store after
      // Reset yet shows "100", while MainMenuPizza has lost its flag and stays at "011".
      EXPECT_EQ(ActiveChildren("Tile"), isPasta || !tile.afterClick ? "011" : "100");
    }
    // storeAfter fills the store afresh, so what Reset left has no bearing here.
    if (!tile.restart.empty()) {
      EXPECT_EQ(storeAfter(tile.restart), tile.afterRestart);
    }
  }
}

// The first scene makes the choices through a button, and the second holds just the rebuilder and
// four blank parts, so what appears there must have come through the store.
TEST_F(MenuTest, RebuildersShowTheChildsChoices) {
  struct Case {
    std::string recorders, choices, rebuilder;
    std::string shown, sprites;  ///< Of the parts A to D: whether each is active, and its sprite's initial.
  };
  // These go on part A in every row, though the bonbons row is the one whose rebuilder names A as
  // a mould. The chocolate, top and swirl point at B, C and D, so each choice lands on a part of
  // its own: milk gives "m", the white top "e" and the strawberry swirl "s", hence "-mes".
  const std::string moulds =
      ", Mold: {Dark: pantry/olive, Milk: pantry/milk-in, White: pantry/egg, Chocolates: B, Helper: self}"
      ", BonbonsDecorationsHelper: {AddToBonbons: self, WhiteTop: pantry/egg, ChocolateTop: C, "
      "StrawberrySwirl: pantry/strawberry, Swirl: D}, AddToBonbons: {}";
  // Shared by two rows. The one that adds an image shows its dough and frosting; the one with a
  // type and a glazing but no image must show nothing at all.
  const std::string cupcake =
      "LoadCupcake: {prefab: Prefab, container: self, molds: A, heartDoughBaked: B, glazings: C, glazingObjects: C, "
      "frostings: D, frostingObjects: D}";
  for (const Case& dish : std::vector<Case>{
           {"AddToBonbons: {}, Bonbons: {}",
            "self.SetMoldType(2), self.SetChocolateTypeUsed(2), self.SetChocolateTop(2), self.SetChocolateSwirl(3), "
            "self.Save",
            "LoadBonbons: {_prefab: Prefab, _container: self, MoldType_Heart: A}", "1011", "-mes"},
           {"AddToCupcake: {}", "self.AddImage(pantry/egg), self.SetType(heart), self.AddFrosting(pantry/cream)",
            cupcake, "0101", "e--c"},
           {"AddToCupcake: {}", "self.SetType(heart), self.AddGlazing(pantry/honey)", cupcake, "0000", "----"},
           {"AddToFishSticks: {}, FishSticks: {}", "self.SetLemonSprite(pantry/lemon), self.Save",
            "LoadFishsticks: {_sauceImage: A, _lemonImage: B}", "0100", "-l--"},
           {"AddToPokebowl: {}", "self.AddImage(pantry/egg)",
            "LoadPokebowl: {prefab: Prefab, container: self, image: A}", "0000", "e---"},
           {"sprite: pantry/cream, PumkinPie: {Decoration: self}", "self.Save", "LoadPumkinPie: {Decoration: A}",
            "0000", "c---"},
           {"Image: {}, PancakeSaus: {_fadeInSpeed: 1}", "self.Selection(pantry/syrup)",
            "LoadPancakes: {_prefab: Prefab, _container: self, _saus: D}", "0000", "---s"},
       }) {
    SCOPED_TRACE(dish.rebuilder);
    Launch();
    Open("- {name: Choose, " + dish.recorders + ", Button: {OnClick: [" + dish.choices + "]}}");
    Call("Choose", "Click");
    // The parts start inactive and without a sprite, so a 1 or a letter in the result means that
    // something was switched on or filled in after opening.
    Open("- {" + dish.rebuilder + R"(}
- {define: Part, object: {active: false, Image: {}, PancakeSaus: {_fadeInSpeed: 1}}}
- {name: Parts, children: [{use: Part, name: A)" +
         moulds + "}, {use: Part, name: B}, {use: Part, name: C}, {use: Part, name: D}]}");

    std::string sprites;
    for (const char* part : {"A", "B", "C", "D"}) {
      // std::size of the literal counts its closing null and gives 7, the length of "pantry/", so
      // this picks the first letter after the slash: "pantry/milk-in" gives "m".
      sprites += SpriteOf(part) ? SpriteOf(part)->name[std::size("pantry")] : '-';
    }
    EXPECT_EQ(ActiveChildren("Parts"), dish.shown);
    EXPECT_EQ(sprites, dish.sprites);
  }
}

// Parts count from the top down: the middle colour must reach child 1 and the bottom stripe colour
// child 2, while child 0, for which no colour was chosen, stays white. Stripe type 1 picks the
// second entry of stripes, Waves.
TEST_F(MenuTest, AnEggWithoutToppingsKeepsItsColours) {
  Open(R"(
- name: Choose
  AddToEasterToppings: {}
  EasterToppings: {}
  Button: {OnClick: ['self.SetMiddleEggColor(#FF0000)', self.SetStripeType(1), 'self.SetBottomStripeColor(#00FF00)', self.Save]})");
  Call("Choose", "Click");
  Open(R"(
- {define: Three, object: {active: false, children: [{Image: {}}, {Image: {}}, {Image: {}}]}}
- {use: Three, name: Egg}
- {name: Stripes, children: [{use: Three, name: Dots}, {use: Three, name: Waves}]}
- {LoadEasterToppings: {_prefab: Prefab, _container: self, eggParts: Egg/*, stripes: [Dots/*, Waves/*]}})");
  NumberChildren("Egg");
  NumberChildren("Waves");
  EXPECT_EQ(ColourOf("Egg/#0"), Color::White());
  EXPECT_EQ(ColourOf("Egg/#1"), Color::Hex(0xFF0000));
  EXPECT_EQ(ActiveChildren("Stripes"), "01");
  EXPECT_EQ(ColourOf("Waves/#2"), Color::Hex(0x00FF00));
}

// The store claims five fillings, the pan has two children and there is one anchor. Ham moves to
// the anchor; Leek has none and stays where it was, but must still turn cooked, its Done picture
// rising from an alpha of zero.
TEST_F(MenuTest, FillingsBeyondTheScenesChildrenOrAnchorsAreSkipped) {
  Launch();
  OmeletteStorage::Get().fillingCount = 5;
  Open(R"(
- {define: Filling, object: {Image: {}, Topping: {_cookedImage: Done}, children: [{name: Done, tint: "#FFFFFF00"}]}}
- name: Pan
  CookOmeletteToppings: {_container: self}
  ShowOmeletteToppings: {_container: self, _positions: [Anchor]}
  children: [{use: Filling, name: Ham}, {use: Filling, name: Leek}]
- {name: Anchor, at: [200, 100]})");
  Call("Pan", "Show");
  Run(0.3);
  EXPECT_THAT(At("Anchor/Ham"), IsAt(200, 100));
  EXPECT_THAT(At("Pan/Leek"), IsAt(0, 0));
  EXPECT_GT(AlphaOf("Leek/Done"), 0.99F);
}

// Prefs outlive Launch, so each pass sees what the one before wrote. The badge shows on the first
// two runs and is gone on the third; a stored 1 hides First from the second run on, while a stored
// 2 leaves Second on show.
TEST_F(MenuTest, BadgesAndBoardsAreRememberedAcrossRuns) {
  const auto openMenu = [&] {
    Launch();
    Open(R"(
- name: Menu
  NewRecipe: {_object: Badge}
  MyMenuControl: {newBoards: [First, Second]}
  children: [{name: Badge}, {name: First}, {name: Second}])");
  };
  for (const std::string expected : {"111", "101", "001"}) {
    openMenu();
    EXPECT_EQ(ActiveChildren("Menu"), expected);
    engine::Prefs::SetInt("MyMenu0", 1);
    engine::Prefs::SetInt("MyMenu1", 2);
  }
  EXPECT_EQ(engine::Prefs::GetInt("NewSeenKey_Default"), 3);

  // A count that has reached the top must not come round to new again.
  engine::Prefs::SetInt("NewSeenKey_Default", std::numeric_limits<int>::max());
  openMenu();
  EXPECT_EQ(ActiveChildren("Menu"), "001");
  EXPECT_EQ(engine::Prefs::GetInt("NewSeenKey_Default"), std::numeric_limits<int>::max());
}

// Pages come in pairs, L0 with R0 and so on, and meet at x = 0. The two digits after the page
// names are the Back and Next arrows, so "01" is the first spread and "10" the last.
TEST_F(MenuTest, TheBookTurnsByArrowOrSwipeAndReopensWhereItWasLeft) {
  const std::string scene = R"(
- {define: Left, object: {at: [-150, 0], size: 300}}
- {define: Right, object: {at: [150, 0], size: 300}}
- name: Book
  size: [600, 300]
  Book: {pages: Book/*, OnFlip: [Guide.onFlip]}
  children: [{use: Left, name: L0}, {use: Right, name: R0}, {use: Left, name: L1}, {use: Right, name: R1},
             {use: Left, name: L2}, {use: Right, name: R2}]
- name: Guide
  Omelettes: {}
  ShowGuide: {prevBtn: Back, NextBtn: Next, bk: Book, omlet: self}
  children:
    - {name: Back, at: [-500, 0], size: 100, Button: {OnClick: [Book.FlipBack]}}
    - {name: Next, at: [500, 0], size: 100, Button: {OnClick: [Book.FlipForward]}})";
  const auto open = [] {
    std::string pages;
    for (const std::string page : {"L0", "R0", "L1", "R1", "L2", "R2"}) pages += Shown(page) ? page : "";
    return pages + " " + ActiveChildren("Guide");
  };
  Open(scene);
  EXPECT_EQ(open(), "L0R0 01");

  // Partway through the turn R0 is still narrowing towards the spine and R1 already shows beneath
  // it, but L1 has not appeared. Later L1 unfolds over L0, which stays visible until the leaf has
  // landed.
  Tap("Next");
  Run(0.15);
  EXPECT_EQ(open(), "L0R0R1 01");
  EXPECT_NEAR(Find("R0")->WorldBounds().x, 0, 1e-3) << "the leaf leaves the spine";
  EXPECT_LT(Find("R0")->LocalScale().x, 0.8F);
  Run(0.3);
  EXPECT_EQ(open(), "L0L1R1 01");
  // These taps come while the first turn is still under way, and together they ask for more
  // spreads than there are; the book must come to rest on the last one.
  Tap("Next");
  Tap("Next");
  Run(1);
  EXPECT_EQ(open(), "L2R2 10");

  // A leftward swipe has nowhere to go from the last spread, 30 units are too short to turn a
  // page, and 200 to the right turn one back.
  for (const auto& [distance, expected] : {std::pair{-300, "L2R2 10"}, {30, "L2R2 10"}, {200, "L1R1 11"}}) {
    host->Drag({0, 0}, {distance, 0});
    Run(1);
    EXPECT_EQ(open(), expected) << distance;
  }
  // R1 has been folded away and back by now, so it must have returned to its own place.
  EXPECT_THAT(At("R1"), IsAt(150, 0));

  // The objects are new, so the spread has to be remembered outside them.
  Open(scene);
  EXPECT_EQ(open(), "L1R1 11");
  Tap("Back");
  Run(1);
  EXPECT_EQ(open(), "L0R0 01");
}

}  // namespace
}  // namespace test

/*
 * Plays the food-making steps through small scenes written as text: a test opens a scene, works it
 * with Tap, Drag and Call, then opens another and checks what is rebuilt there. Nothing on stage
 * is carried over by hand; the choices travel through stores such as Pizza::Get() and
 * OmeletteStorage::Get(), so the order of opening, saving and opening again is what is being
 * tested. Scene text is often assembled from pieces that leave a brace open for the next piece to
 * close.
 */
#include "game/dish/stores.h"
#include "tests/game/kit/kit_fixture.h"

namespace test {
namespace {

using ToppingsTest = KitTest;

/// A dish off the middle and scaled, so that local and world positions differ.
constexpr char kDish[] = "\n- {at: [100, -50], scale: 0.8, children: [{name: Dish, at: [30, 20]}]}";

// The component is passed as a bare name, since its field map is opened and closed here. The
// button's place (-60, 90), its scale 0.5 and the cherry picture are what later checks expect of
// the topping it makes.
std::string Adder(const std::string& component, const std::string& prefab = "Prefab") {
  return "\n- {name: Adder, at: [-60, 90], size: 100, scale: 0.5, Image: {}, Button: {OnClick: [self.AddTopping]}, " +
         component + ": {_prefab: " + prefab + ", _container: Dish, _unCooked: pantry/cherry, _cooked: pantry/olive}}";
}

// Each row decorates in one scene and rebuilds in another, first without a save, then after one,
// then after a reset.
TEST_F(ToppingsTest, EveryDishIsRebuiltAsItWasMadeAndResetInItsOwnWay) {
  struct Case {
    std::string adder, saver, rebuilder;
    // needsSaving: the topping is rebuilt only once the saver has run. keptByReset: it still comes
    // back after ResetProgress.
    bool needsSaving, keptByReset;
    std::string scene = "Decorate";
  };
  // The rebuilders spell their fields in two ways. Both strings leave the map open so that a row
  // can append fields, as the macaroni and pasta rows do with their layers; serve adds the closing
  // braces.
  const std::string plain = ": {prefab: Prefab, container: Dish", marked = ": {_prefab: Prefab, _container: Dish";
  for (const Case& dish : std::vector<Case>{
           {"AddToBonbons", "Bonbons", "LoadBonbons" + marked, true, false},
           {"AddToBreakfast", "Breakfast", "LoadBreakfast" + plain, false, true},
           {"AddToChristmasHam", "ChristmasHam", "LoadChristmasHam" + marked, false, false},
           {"AddToChristmasHam", "ChristmasHam", "LoadChristmasHam" + marked, false, false, "XmasHam3"},
           {"AddToCroissants", "Croissants", "LoadCroissants" + marked, false, false},
           {"AddToCupcake", "Cupcake", "LoadCupcake" + plain, false, true},
           {"AddToEasterToppings", "EasterToppings", "LoadEasterToppings" + marked, true, false},
           {"AddToGrilledCheeseSandwich", "GrilledCheeseSandwich", "LoadGrilledCheeseSandwich" + marked, true, false},
           {"AddToMacaroni", "", "LoadMacaroni" + marked + ", Cheese: Layer, Sauce: Layer", false, true},
           {"AddToOmelette", "Omelettes", "LoadOmelettes" + marked, true, false},
           {"AddToPancakes", "Pancakes", "LoadPancakes" + marked, false, false},
           {"AddToPasta", "", "LoadSpaghetti" + marked + ", cheese: Layer, sauce: Layer", false, true},
           {"AddToPokebowl", "Pokebowl", "LoadPokebowl" + plain, false, false, "PokeBowl1"},
           {"AddToTacos", "Tacos", "LoadTacos" + plain, false, true},
           {"AddToWaffles", "Waffles", "LoadWaffles" + plain, false, false},
       }) {
    SCOPED_TRACE(dish.adder + " in " + dish.scene);
    // A row with an empty saver gets no such object, so the save and reset steps below must be
    // skipped for it.
    const std::string saver = dish.saver.empty() ? "" : "\n- {name: Saver, " + dish.saver + ": {}}";
    // Opens the rebuilding scene afresh and counts the toppings. Dish is written without children
    // and there is no Adder here, so whatever is counted came from the rebuilder.
    const auto serve = [&] {
      Open(kDish + saver + "\n- {" + dish.rebuilder + "}}" +
           "\n- {name: Layer, Image: {}, MacaroniSause: {_fadeInSpeed: 1}, SpagSauce: {_fadeInSpeed: 1}}");
      return Find("Dish")->ChildCount();
    };

    Launch();
    CupcakeStorage::Get().cupcakeMold = Food("egg");
    Open(kDish + Adder(dish.adder), dish.scene);
    Tap("Adder");
    // Noted now because the next Open replaces this scene; the rebuilt topping is compared with
    // it.
    const Vec2 placed = StagePosition(Find("Dish")->Child(0));
    // In the specially named scenes the topping must land on the button itself. In Decorate only
    // its return to the same place is checked.
    if (dish.scene != "Decorate") {
      EXPECT_THAT(placed, IsAt(-60, 90));
    }
    // The tap has already placed a topping, so this extra call must not lead to a second one: the
    // counts below allow just one.
    Call("Adder", "InstantiateTopping");

    EXPECT_EQ(serve(), dish.needsSaving ? 0 : 1);
    // Runs for rows that don't need it too, which shows that saving does not double a topping
    // already on record.
    if (!saver.empty()) Call("Saver", "Save");
    ASSERT_EQ(serve(), 1);
    const ObjectRef topping = Find("Dish")->Child(0);
    // Dish lies at 100 + 0.8 * 30 = 124 and -50 + 0.8 * 20 = -34 on the stage, so a topping at
    // (-60, 90) is at (-230, 155) within it. Mixing up the two spaces would show here.
    EXPECT_THAT(StagePosition(topping), IsAt(placed.x, placed.y));
    EXPECT_EQ(topping->Get<engine::Image>()->sprite, Food("cherry"));
    // The size comes from the picture and the scale from the button, not from the button's size of
    // 100.
    EXPECT_EQ(topping->Size(), Food("cherry")->size);
    EXPECT_EQ(topping->LocalScale(), Vec3(0.5F, 0.5F, 1));

    if (saver.empty()) continue;
    Call("Saver", "ResetProgress");
    // Without this save, a count of 0 could just mean that the topping was left unsaved, as in the
    // needsSaving rows.
    Call("Saver", "Save");
    EXPECT_EQ(serve(), dish.keptByReset ? 1 : 0);
  }
}

// One scene text serves three stages, told apart by the scene name: Pizza3 takes the choices,
// Pizza4 bakes and Pizza5 serves.
TEST_F(ToppingsTest, APizzaIsToppedBakedAndServed) {
  // The layers start with alpha 00, so any that is seen later was made visible by the code under
  // test.
  const std::string pizza = kDish + std::string(R"(
- {name: Base, tint: "#FFFFFF00"}
- {name: Tomato, tint: "#FFFFFF00", Sauce: {sauce: true, _fadeInSpeed: 4}}
- {name: Cheese, tint: "#FFFFFF00", Sauce: {_fadeInSpeed: 4, _cookedImage: Melted}}
- {name: Melted, tint: "#FFFFFF00"}
- name: Pizza
  PizzaState: {_prefab: Prefab, _container: Dish, cheese: Cheese, sauce: Tomato, _cookSpeed: 1, _cookedImage: Base, OnCooked: [Notes.Ping]})");
  Open(pizza + Adder("ToppingSpawner"), "Pizza3");
  Call("Tomato", "Selection", Food("tomato-in"));
  Call("Cheese", "Selection", Food("cream-in"));
  // Chosen on Cheese but shown by Melted, its _cookedImage, once the pizza is served.
  Call("Cheese", "SetCookedSprite", Food("butter-in"));
  Tap("Adder");

  Open(pizza, "Pizza4");
  // Gives the rebuilt toppings the names used in paths such as Dish/#0; needed again after each
  // Open, which makes new objects.
  NumberChildren("Dish");
  EXPECT_EQ(SpriteOf("Tomato"), Food("tomato-in"));
  EXPECT_EQ(AlphaOf("Cheese"), 1);
  EXPECT_EQ(AlphaOf("Dish/#0/Cooked"), 0);
  Call("Pizza", "Cook");
  // At _cookSpeed 1 baking takes about a second: unfinished after 0.9, done after 1.1.
  Run(0.9);
  EXPECT_FALSE(Pizza::Get().isCooked);
  Run(0.2);
  EXPECT_EQ(Notes(), "ping");
  EXPECT_NEAR(AlphaOf("Cheese"), 0, 0.01);

  Open(pizza, "Pizza5");
  NumberChildren("Dish");
  EXPECT_EQ(SpriteOf("Melted"), Food("butter-in"));
  // Cook is not called in this scene, so the finished look must come from the stored state alone.
  for (const char* cooked : {"Base", "Melted", "Dish/#0/Cooked"}) EXPECT_EQ(AlphaOf(cooked), 1) << cooked;
  EXPECT_EQ(AlphaOf("Dish/#0"), 0);
  EXPECT_THAT(At("Dish/#0"), IsAt(-60, 90));
}

// The same component appears with and without the sauce flag, and the two must keep separate
// choices. The rows share their stores, so an earlier row's choice is still there when the next
// one loads.
TEST_F(ToppingsTest, EveryLayerFadesInAndIsShownAgainInItsServingScene) {
  for (const auto& [layer, serving] : std::vector<std::pair<std::string, std::string>>{
           {"Sauce: {sauce: true, _fadeInSpeed: 2", "Pizza4"},
           {"SpagSauce: {sauce: true, _fadeInSpeed: 2", "Spaghetti7"},
           {"SpagSauce: {_fadeInSpeed: 2", "Spaghetti7"},
           {"MacaroniSause: {sauce: true, _fadeInSpeed: 2", "Macaroni7"},
           {"MacaroniSause: {_fadeInSpeed: 2", "Macaroni7"},
           {"PancakeSaus: {_fadeInSpeed: 2", "Pancakes4"},
           {"WafflesSaus: {fadeInSpeed: 2", "Waffles4"},
       }) {
    SCOPED_TRACE(layer);
    const std::string scene = "- {name: Layer, tint: '#FFFFFF00', " + layer + ", OnComplete: [Notes.Ping]}}";
    Open(scene, serving);
    Call("Layer", "Load");
    EXPECT_EQ(AlphaOf("Layer"), 0) << "another layer's choice shows";

    Call("Layer", "Selection", Food("oil-in"));
    // A speed of 2 makes the fade last half a second, so it is still running at 0.4 and has
    // reported by 0.6.
    Run(0.4);
    EXPECT_EQ(Notes(), "");
    Run(0.2);
    EXPECT_EQ(Notes(), "ping");
    EXPECT_EQ(Find("Layer")->Size(), Food("oil-in")->size);

    // The picture is restored under any scene name, but only the serving scene makes it visible,
    // at once and without a fade.
    for (const std::string& name : {std::string("Elsewhere"), serving}) {
      Open(scene, name);
      Call("Layer", "Load");
      EXPECT_EQ(SpriteOf("Layer"), Food("oil-in"));
      EXPECT_EQ(AlphaOf("Layer"), name == serving ? 1 : 0);
    }
  }
}

TEST_F(ToppingsTest, ALonePictureCooksAtItsOwnPaceAndSaysWhenItIsDone) {
  Open(R"(
- {name: Stove, Cooking: {_coocked: Roast, _cookSpeed: 2, OnCompleted: [Notes.Ping]}}
- {name: Roast, Image: {color: '#FFFFFF00'}})");
  Call("Stove", "Cook");
  // At speed 2 a steady fade stands near 0.8 after 0.4 seconds and is complete at 0.5.
  Run(0.4);
  EXPECT_GT(AlphaOf("Roast"), 0.6);
  EXPECT_EQ(Notes(), "");
  Run(0.2);
  EXPECT_GT(AlphaOf("Roast"), 0.99);
  EXPECT_EQ(Notes(), "ping");
}

// The two dishes are saved and reset crosswise, so a mark shared between them would fail one of
// the checks.
TEST_F(ToppingsTest, DishesWithoutToppingsAreMarkedDoneAndStartedAfresh) {
  Open("- {name: Roast, Turkey: {}}\n- {name: Noodles, NoodlesAndTea: {}}");
  Call("Roast", "Save");
  EXPECT_TRUE(TurkeyStorage::Get().IsInitialized);
  EXPECT_FALSE(NoodlesAndTeaStorage::Get().IsInitialized);
  Call("Noodles", "Save");
  Call("Roast", "ResetProgress");
  EXPECT_FALSE(TurkeyStorage::Get().IsInitialized);
  EXPECT_TRUE(NoodlesAndTeaStorage::Get().IsInitialized);
}

// Two drops must leave a single record that holds the second place, in the list named by
// _pastaType and not in the other.
TEST_F(ToppingsTest, AHandPlacedToppingJoinsItsPastaOnceAndItsRecordFollowsIt) {
  Open(R"(
- {name: Stove, CookGroup: {_toppings: Basil}}
- name: Basil
  sprite: pantry/basil
  DragReaction: {_snapBack: false, EndDrag: [self.Moved]}
  Topping: {_pastaType: Macaroni, _cookedImage: Wilted}
  children: [{name: Wilted, Image: {}}])");
  Drag("Basil", Vec2(100, 0));
  Drag("Basil", Vec2(200, 50));
  Call("Stove", "Cook");
  Run(1.1);
  EXPECT_TRUE(Spaghetti::Get().Toppings.empty());
  // Asserted, since the checks after it read the first record.
  ASSERT_EQ(Macaroni::Get().Toppings.Count(), 1);
  EXPECT_THAT(Vec2(Macaroni::Get().Toppings[0]->position), IsAt(200, 50));
  EXPECT_TRUE(Macaroni::Get().Toppings[0]->isCooked);
}

TEST_F(ToppingsTest, UnsavedToppingsLeaveWithTheirSceneUntilTheFirstSave) {
  const std::string scene = kDish + Adder("AddToOmelette", "Filling") + R"(
- {name: Saver, Omelettes: {}}
- {name: Filling, prototype: true, Image: {}, RemoveFromOmelette: {}, Topping: {_cookedImage: self}})";
  Open(scene);
  Tap("Adder");
  // Opening again closes the scene that holds the unsaved topping, which must take its record
  // along.
  Open(scene);
  EXPECT_EQ(OmeletteStorage::Get().Toppings.Count(), 0);
  Tap("Adder");
  Call("Saver", "Save");
  Open(scene);
  EXPECT_EQ(OmeletteStorage::Get().Toppings.Count(), 1);
}

// The container is moved and scaled, so positions must survive the change between its space and
// the stage.
TEST_F(ToppingsTest, DecorationsComeBackWhereTheyWerePutHoweverOftenTheyAreSaved) {
  for (const auto& [dish, fields] : std::vector<std::pair<std::string, std::string>>{
           {"Cake",
            "_middleFrosting: Coat, _topFrosting: Coat, _container: Items, candleStorage: Candles, "
            "_candlePrefab: Sweet, _candleContainer: Candles"},
           {"IceCream", "_sauce: Coat, _container: Items"},
           {"Milkshake", "cream: Coat, straw: Coat, flavour: Coat, container: Items"},
       }) {
    SCOPED_TRACE(dish);
    const std::string scene = "- {name: Dish, " + dish + ": {storage: Items, _prefab: Sweet, " + fields + R"(}}
- {name: Coat, Image: {}}
- {name: Items, at: [100, -50], scale: 0.8, Storage: {}}
- {name: Candles, Storage: {}}
- {name: Sweet, prototype: true, size: 80, Image: {}, Item: {}, DragReaction: {_snapBack: false, EndDrag: [self.Moved]}}
- name: Jar
  at: [-400, 0]
  size: 100
  DragReaction: {EndDrag: [self.Spawn]}
  Spawner: {_prefab: Sweet, _container: Items, _sprite: pantry/cherry})";
    Open(scene);
    Call("Coat", "SetSprite", Food("oil-in"));
    Drag("Jar", Vec2(0, 100));
    Drag("Jar", Vec2(200, 100));
    NumberChildren("Items");
    // Moves a sweet after it was spawned, so the save has to use its current place, not where it
    // was first dropped.
    Drag("Items/#1", Vec2(250, -30));

    // Each visit saves twice, and the second saves what the first rebuilt. If saves piled up,
    // there would be more than two sweets.
    for (int visit = 0; visit < 2; ++visit) {
      Call("Dish", "Save" + dish);
      Call("Dish", "Save" + dish);
      Open(scene);
      ASSERT_EQ(Find("Items")->ChildCount(), 2);
      NumberChildren("Items");
      EXPECT_THAT(At("Items/#0"), IsAt(0, 100));
      EXPECT_THAT(At("Items/#1"), IsAt(250, -30));
      EXPECT_EQ(SpriteOf("Items/#1"), Food("cherry"));
      EXPECT_EQ(SpriteOf("Coat"), Food("oil-in"));
    }

    Call("Dish", "Reset");
    Open(scene);
    EXPECT_EQ(Find("Items")->ChildCount(), 0);
  }
}

TEST_F(ToppingsTest, SushiKeepsItsFirstFourIngredientsInOrder) {
  const std::string slots = R"(
- {define: Slot, object: {active: false, Image: {}}}
- {name: Slots, children: [{use: Slot}, {use: Slot}, {use: Slot}, {use: Slot}]})";
  Open(slots + R"(
- {name: Roll, SushiSlots: {slots: Slots/*}}
- {name: A, SushiTopping: {ID: 0, sprite: pantry/egg}}
- {name: B, SushiTopping: {ID: 1, sprite: pantry/carrot}})");
  // Five are offered to four slots, so the last A is dropped and the IDs kept are 1, 0, 0, 1.
  for (const char* ingredient : {"B", "A", "A", "B", "A"}) Call("Roll", "AddIngredient", Find(ingredient));
  Call("Roll", "Save");

  // These sprites are picked by ID and differ from the ingredients' own: slot 2 holds ID 0 and
  // shows olive, slot 3 holds ID 1 and shows basil.
  Open(slots + "\n- {Sushi: {slots: Slots/*, sprites: [pantry/olive, pantry/basil]}}");
  EXPECT_EQ(ActiveChildren("Slots"), "1111");
  NumberChildren("Slots");
  EXPECT_EQ(SpriteOf("Slots/#2"), Food("olive"));
  EXPECT_EQ(SpriteOf("Slots/#3"), Food("basil"));
}

TEST_F(ToppingsTest, AHotDogKeepsItsCondiments) {
  const std::string scene = R"(
- name: Dog
  HotdogStart: {_hotdog: self}
  HotdogPersistance: {ketchup: K, mayo: Y, mustard: M, onions: O, pickles: P, extras: [E, F]}
  children: [{name: K}, {name: Y}, {name: M}, {name: O}, {name: P}, {name: E}, {name: F}])";
  Open(scene);
  // Nothing has been saved at the first opening, and that is logged.
  ExpectLog("Null hotdog");
  for (const char* off : {"Y", "P", "F"}) Find(off)->SetActive(false);
  Call("Dog", "SetHotdog");
  Open(scene);
  // One digit per child in the order K, Y, M, O, P, E, F; the zeros are Y, P and F, switched off
  // above.
  EXPECT_EQ(ActiveChildren("Dog"), "1011010");

  // One saved by a scene that lists no further condiments leaves them off.
  Open(R"(
- {name: Dog, HotdogPersistance: {ketchup: K, mayo: K, mustard: K, onions: K, pickles: K}, children: [{name: K}]})");
  Call("Dog", "SetHotdog");
  Open(scene);
  EXPECT_EQ(ActiveChildren("Dog"), "1111100");
}

}  // namespace
}  // namespace test

// The dish stores: what the child has made of each dish, kept in memory from scene to scene until the app ends.
// Each is reached as `PancakesStorage::Get()`.
#pragma once

#include <optional>

#include "game/dish/records.h"

class Topping;

// --- What stores are made of ---

struct DoneFlag {
  void Save() { IsInitialized = true; }
  void Reset() { IsInitialized = false; }

  bool IsInitialized = false;
};

struct ToppingList {
  /// Keeps the topping's own record, not a copy.
  void AddTopping(const Topping& topping);
  void RemoveTopping(const Topping& topping);

  List<ToppingRecord> Toppings;
};

/// A dish whose reset also takes its toppings off.
struct ToppedDish : DoneFlag, ToppingList {
  void Reset() {
    DoneFlag::Reset();
    Toppings.clear();
  }
};

/// A dish whose toppings leave with their scene until it has been saved once; see RemoveUnlessSaved.
struct ProvisionalDish : ToppedDish {
  void Save() {
    ToppedDish::Save();
    Saved = true;
  }
  void AddTopping(const Topping& topping);
  void RemoveTopping(const Topping& topping);

  bool Saved = false;  ///< Outlasts Reset.
};

/// A dish that is decorated with items.
struct DecoratedDish {
  void Reset() { isInitialized = false; }

  bool isInitialized = false;
  StorageContainer _storage;
};

// --- Dishes with toppings ---

enum class MoldType { None, Flower, Heart, Round };
enum class ChocolateType { None, Dark, Milk, White };
enum class ChocolateTop { None, Dark, White };
enum class SwirlTop { None, Banana, Chocolate, Strawberry };
ENUM_NAMES(ChocolateType, None, Dark, Milk, White)

struct BonbonsStorage : RunState<BonbonsStorage>, ToppedDish {
  void Reset() { *this = BonbonsStorage(); }

  MoldType MoldTypeUsed = MoldType::None;
  ChocolateType ChocolateTypeUsed = ChocolateType::None;
  int ChocolateTop = 0;  ///< A ::ChocolateTop.
  int Swirl = 0;         ///< A SwirlTop.
};

struct BreakfastStorage : RunState<BreakfastStorage>, DoneFlag, ToppingList {};

struct ChristmasHamStorage : RunState<ChristmasHamStorage>, ToppedDish {
  void removealltoppings() { Toppings.clear(); }
};

struct CroissantsStorage : RunState<CroissantsStorage>, ToppedDish {};

struct CupcakeStorage : RunState<CupcakeStorage>, DoneFlag, ToppingList {
  std::string doughType;
  SpriteRef cupcakeMold, glazing, frosting;
};

struct EasterStorage : RunState<EasterStorage>, ProvisionalDish {
  static constexpr int Top = 0, Middle = 1, Bottom = 2;
  static constexpr Color kUnset{0, 0, 0, 0};

  void SetEggColor(int index, Color colour) { EggColors[index] = colour; }
  void SetStripeColor(int index, Color colour) { StripeColors[index] = colour; }
  void SetStripeType(int type) { StripeType = type; }

  List<Color> EggColors{kUnset, kUnset, kUnset}, StripeColors{kUnset, kUnset, kUnset};
  int StripeType = 0;
};

struct GrilledCheeseSandwichStorage : RunState<GrilledCheeseSandwichStorage>, ToppedDish {
  void AddTopping(const Topping& topping);
  void removealltoppings() { Toppings.clear(); }
};

struct Macaroni : RunState<Macaroni>, ToppingList {
  void AddTopping(const Topping& topping);
  void RemoveToppingsAll() { Toppings.clear(); }

  bool IsDone = false;
  SpriteRef Sauce, Cheese;
};

struct OmeletteStorage : RunState<OmeletteStorage>, ProvisionalDish {
  void Reset() {
    ProvisionalDish::Reset();
    fillingCount = 0;
  }

  int fillingCount = 0;
};

struct PancakesStorage : RunState<PancakesStorage>, ToppedDish {
  SpriteRef Saus;
};

struct Pizza : RunState<Pizza>, ToppingList {
  /// Takes off the toppings only.
  void Reset() { Toppings.clear(); }

  bool isCooked = false;
  SpriteRef sauce, cheese, cheeseCooked;
};

struct PokebowlStorage : RunState<PokebowlStorage>, ToppedDish {
  SpriteRef BowlImage;
};

struct Spaghetti : RunState<Spaghetti>, ToppingList {
  void AddTopping(const Topping& topping);
  void removeAllTop() { Toppings.clear(); }

  bool isDone = false;
  SpriteRef sauce, cheese;
};

struct TacosStorage : RunState<TacosStorage>, DoneFlag, ToppingList {};

struct WafflesStorage : RunState<WafflesStorage>, ToppedDish {
  SpriteRef Saus;
};

// --- Dishes with decorations ---

struct CakeStorage : RunState<CakeStorage>, DecoratedDish {
  void SaveCake(SpriteRef middleFrosting, SpriteRef topFrosting, StorageContainer storage,
                StorageContainer candleStorage);

  SpriteRef _middleFrosting, _topFrosting;
  StorageContainer _candleStorage;
};

struct IceCreamStorage : RunState<IceCreamStorage>, DecoratedDish {
  void SaveIceCream(SpriteRef sauce, StorageContainer storage);

  SpriteRef _sauce;
};

struct SavedMilkshake : RunState<SavedMilkshake>, DecoratedDish {
  void SaveMilkshake(bool cream, StorageContainer storage, SpriteRef straw, bool showStraw);
  void SetFlavour(SpriteRef flavour) { _flavour = flavour; }

  bool _cream = false, _showStraw = false;
  SpriteRef _straw, _flavour;
};

// --- The others ---

struct FishSticksStorage : RunState<FishSticksStorage>, DoneFlag {
  void SetSaus(SpriteRef sprite) { Sauce = sprite; }
  void SetLemon(SpriteRef sprite) { Lemon = sprite; }

  SpriteRef Sauce, Lemon;
};

/// Which condiments are on the hot dog.
struct HotdogStorage {
  bool ketchup, mayo, mustard, onions, pickles;
  List<bool> extras;  ///< The further condiments of the scene's own list, in its order.
};

struct Hotdog : RunState<Hotdog> {
  const std::optional<HotdogStorage>& GetHotdog() const { return _hotDog; }
  void SetHotdog(HotdogStorage hotDog) {
    _hotDog = hotDog;
    isDone = true;
  }

  bool isDone = false;
  std::optional<HotdogStorage> _hotDog;
};

struct NoodlesAndTeaStorage : RunState<NoodlesAndTeaStorage>, DoneFlag {};

struct PumkinPieStorage : RunState<PumkinPieStorage>, DoneFlag {
  void Save(SpriteRef decoration) {
    DecorationSprite = decoration;
    DoneFlag::Save();
  }

  SpriteRef DecorationSprite;
};

struct SushiSaved : RunState<SushiSaved> {
  void Save() { isInitialized = true; }
  void Reset() { isInitialized = false; }

  bool isInitialized = false;
  int itemAmount = 0;
  List<int> IDS;  ///< The ingredients, in order of adding.
};

struct TurkeyStorage : RunState<TurkeyStorage>, DoneFlag {};

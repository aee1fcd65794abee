// Components through which a scene marks its dish as done, or starts it afresh.
#pragma once

#include "engine/ui/image.h"
#include "game/dish/serving.h"
#include "game/dish/stores.h"

/// Scenes may call the reset by either name.
class DishSaver : public Component {
 public:
  static void Describe(Schema<DishSaver>& schema);

  virtual void Save() = 0;
  virtual void Reset() = 0;
  void ResetProgress() { Reset(); }
};

template <class Store>
class SaverFor : public DishSaver {
 public:
  void Save() override {
    Serving::Save(Store::Get().IsInitialized, [] { Store::Get().Save(); });
  }
  void Reset() override { Store::Get().Reset(); }
};

class Bonbons : public SaverFor<BonbonsStorage> {};
class Breakfast : public SaverFor<BreakfastStorage> {};
class ChristmasHam : public SaverFor<ChristmasHamStorage> {};
class Croissants : public SaverFor<CroissantsStorage> {};
class Cupcake : public SaverFor<CupcakeStorage> {};
class EasterToppings : public SaverFor<EasterStorage> {};
class FishSticks : public SaverFor<FishSticksStorage> {};
class GrilledCheeseSandwich : public SaverFor<GrilledCheeseSandwichStorage> {};
class NoodlesAndTea : public SaverFor<NoodlesAndTeaStorage> {};
class Pancakes : public SaverFor<PancakesStorage> {};
class Pokebowl : public SaverFor<PokebowlStorage> {};
class Tacos : public SaverFor<TacosStorage> {};
class Turkey : public SaverFor<TurkeyStorage> {};
class Waffles : public SaverFor<WafflesStorage> {};

class Omelettes : public SaverFor<OmeletteStorage> {
 public:
  static void Describe(Schema<Omelettes>& schema);

  void AddToFillingCount() { ++OmeletteStorage::Get().fillingCount; }
};

/// Saves the decoration that it shows, and shows a saved one on its first frame.
class PumkinPie : public DishSaver {
 public:
  static void Describe(Schema<PumkinPie>& schema);

  void Save() override;
  void Reset() override { PumkinPieStorage::Get().Reset(); }
  void LoadPie();

 private:
  void OnFirstFrame() override { LoadPie(); }

  Ref<engine::Image> Decoration;
};

/// One ingredient of the sushi.
class SushiTopping : public Component {
 public:
  static void Describe(Schema<SushiTopping>& schema);

  int ID = 0;  ///< Its index in Sushi's `sprites`.
  SpriteRef sprite;
};

/// Takes the ingredients of a roll.
class SushiSlots : public Component {
 public:
  static constexpr int maxSlots = 3;  ///< The last slot's index.

  static void Describe(Schema<SushiSlots>& schema);

  /// Does nothing once the slots are full.
  void AddIngredient(Ref<SushiTopping> topping);
  void Save();

 private:
  List<Ref<engine::Image>> slots;
  List<int> IDS = List<int>(maxSlots + 1);
  int itemsAdded = 0;
};

/// Shows the saved ingredients on its first frame.
class Sushi : public Component {
 public:
  static void Describe(Schema<Sushi>& schema);

  void LoadSushi();

 private:
  void OnFirstFrame() override { LoadSushi(); }

  List<SpriteRef> sprites;
  List<Ref<engine::Image>> slots;
};

class HotdogPersistance : public Component {
 public:
  static void Describe(Schema<HotdogPersistance>& schema);

  /// Saves which condiments are active.
  void SetHotdog();
  /// Shows the saved ones.
  void GetHotdog();

 private:
  ObjectRef ketchup, mayo, mustard, onions, pickles;
  List<ObjectRef> extras;  ///< Any further condiments; a hot dog saved before one was listed has it off.
};

/// Shows the saved hot dog on its first frame.
class HotdogStart : public Component {
 public:
  static void Describe(Schema<HotdogStart>& schema);

 private:
  void OnFirstFrame() override { _hotdog->GetHotdog(); }

  Ref<HotdogPersistance> _hotdog;
};

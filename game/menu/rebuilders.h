// Dish rebuilders: on its first frame, each shows what its store holds of the dish that the child made.
#pragma once

#include "game/dish/sauces.h"
#include "game/dish/topping.h"
#include "game/menu/mold.h"

class DishRebuilder : public Component {
 protected:
  virtual void Load() = 0;

 private:
  void OnFirstFrame() override { Load(); }
};

/// Scenes write its two fields as `_prefab` and `_container`, or for some dishes as `prefab` and `container`.
enum class FieldNames { Underscored, Plain };

template <class Store, FieldNames Names = FieldNames::Underscored>
class ToppingRebuilder : public DishRebuilder {
 public:
  static void Describe(Schema<ToppingRebuilder>& schema) {
    constexpr bool plain = Names == FieldNames::Plain;
    schema.Required(MEMBER_AS(plain ? "prefab" : "_prefab", prefab),
                    MEMBER_AS(plain ? "container" : "_container", container));
  }

 protected:
  void Load() override { LoadToppings(); }
  void LoadToppings() { Topping::Rebuild(Store::Get().Toppings, prefab, container); }

 private:
  Ref<Topping> prefab;
  ObjectRef container;
};

// --- Whatever the store holds, saved or not ---

class LoadBreakfast : public ToppingRebuilder<BreakfastStorage, FieldNames::Plain> {};
class LoadChristmasHam : public ToppingRebuilder<ChristmasHamStorage> {};
class LoadCroissants : public ToppingRebuilder<CroissantsStorage> {};
class LoadTacos : public ToppingRebuilder<TacosStorage, FieldNames::Plain> {};

/// The cheese and sauce layers that its scene gives, then the toppings.
template <class Store, class Layer, FieldNames Names = FieldNames::Underscored>
class LayeredRebuilder : public ToppingRebuilder<Store, Names> {
 protected:
  void Load() override {
    if (cheese) cheese->Load();
    if (sauce) sauce->Load();
    this->LoadToppings();
  }

  Ref<Layer> cheese, sauce;
};

class LoadMacaroni : public LayeredRebuilder<Macaroni, MacaroniSause> {
 public:
  static void Describe(Schema<LoadMacaroni>& schema);

 private:
  void Load() override;
};

class LoadSpaghetti : public LayeredRebuilder<Spaghetti, SpagSauce> {
 public:
  static void Describe(Schema<LoadSpaghetti>& schema);

 private:
  void Load() override;
};

class LoadPancakes : public LayeredRebuilder<PancakesStorage, PancakeSaus> {
 public:
  static void Describe(Schema<LoadPancakes>& schema);
};

class LoadWaffles : public LayeredRebuilder<WafflesStorage, WafflesSaus, FieldNames::Plain> {
 public:
  static void Describe(Schema<LoadWaffles>& schema);
};

class LoadPokebowl : public ToppingRebuilder<PokebowlStorage, FieldNames::Plain> {
 public:
  static void Describe(Schema<LoadPokebowl>& schema);

 private:
  void Load() override;

  Ref<engine::Image> image;  ///< The bowl.
};

class LoadPumkinPie : public DishRebuilder {
 public:
  static void Describe(Schema<LoadPumkinPie>& schema);

 private:
  void Load() override;

  Ref<engine::Image> Decoration;
};

/// Gives the images the sprite and shows the objects that go with them; nothing without a sprite.
void ShowCoating(const SpriteRef& sprite, const List<Ref<engine::Image>>& images, const List<ObjectRef>& objects);

/// Nothing until a mould has been chosen.
class LoadCupcake : public ToppingRebuilder<CupcakeStorage, FieldNames::Plain> {
 public:
  static void Describe(Schema<LoadCupcake>& schema);

 private:
  void Load() override;

  List<Ref<engine::Image>> molds, glazings, frostings;
  List<ObjectRef> roundDoughBaked, squareDoughBaked, heartDoughBaked, glazingObjects, frostingObjects;
};

// --- Only once the dish has been saved ---

class LoadBonbons : public ToppingRebuilder<BonbonsStorage> {
 public:
  static void Describe(Schema<LoadBonbons>& schema);

 private:
  void Load() override;
  void SetMoldType();

  Ref<Mold> MoldType_Flower, MoldType_Heart, MoldType_Round;
};

class LoadEasterToppings : public ToppingRebuilder<EasterStorage> {
 public:
  static void Describe(Schema<LoadEasterToppings>& schema);

 private:
  void Load() override;

  List<Ref<engine::Image>> eggParts;  ///< Top, middle, bottom.
  List<Ref<engine::Image>> stripes;   ///< The same three, for each type of stripe.
};

class LoadFishsticks : public DishRebuilder {
 public:
  static void Describe(Schema<LoadFishsticks>& schema);

 private:
  void Load() override;

  Ref<engine::Image> _sauceImage, _lemonImage;
};

class LoadGrilledCheeseSandwich : public ToppingRebuilder<GrilledCheeseSandwichStorage> {
 public:
  static void Describe(Schema<LoadGrilledCheeseSandwich>& schema);

 private:
  void Load() override;

  ObjectRef _secondSlice;  ///< Shown when there is a topping to cover.
};

class LoadOmelettes : public ToppingRebuilder<OmeletteStorage> {
 private:
  void Load() override;
};

/// Lays the omelette's fillings onto fixed anchors.
class ShowOmeletteToppings : public Component {
 public:
  static void Describe(Schema<ShowOmeletteToppings>& schema);

  /// Fillings beyond the container's children or the anchors are passed over.
  void Show();

 private:
  ObjectRef _container;
  List<ObjectRef> _positions;
  List<ObjectRef> _childs;
};

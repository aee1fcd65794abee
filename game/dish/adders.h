// Topping adders: each puts a copy of a topping on the dish and its record into that dish's store.
#pragma once

#include "game/dish/stores.h"
#include "game/dish/topping.h"

/// What the adders and the pizza's spawner share.
class ToppingSource : public Component {
 public:
  static void Describe(Schema<ToppingSource>& schema);

  /// Makes its own image opaque or transparent.
  void Display(bool state);

 protected:
  /// A raw topping at the scale of this object, at a place that is local to the container.
  Topping& Place(Vec3 local);
  Topping& PlaceUnderPointer();

  Ref<Topping> _prefab;
  ObjectRef _container;

 private:
  SpriteRef _unCooked;
  SpriteRef _cooked;  ///< The raw sprite when empty.
};

/// Puts a topping on the pizza, under the pointer. Its own image starts transparent.
class ToppingSpawner : public ToppingSource {
 public:
  static void Describe(Schema<ToppingSpawner>& schema);

  void AddTopping() { Pizza::Get().AddTopping(PlaceUnderPointer()); }

 private:
  void OnCreated() override { Display(false); }
};

class AddToPastaBase : public ToppingSource {
 public:
  static void Describe(Schema<AddToPastaBase>& schema);

  void AddTopping();
  /// A topping that no store remembers.
  void InstantiateTopping() { Place(_container->LocalPosition()); }

 protected:
  virtual void AddTopping(Topping& /*topping*/) {}
  /// Where a topping goes when it does not go under the pointer.
  virtual Vec3 FixedPlace() const { return _container->LocalPosition(); }

 private:
  /// Where toppings go under the pointer.
  List<std::string> pointerScenes{"PokeBowl1", "XmasHam3"};
};

template <class Store>
class AdderFor : public AddToPastaBase {
 public:
  using AddToPastaBase::AddTopping;

 protected:
  void AddTopping(Topping& topping) override { Store::Get().AddTopping(topping); }
};

/// For dishes whose toppings are layers that lie in the middle of the container.
template <class Store>
class LayerAdderFor : public AdderFor<Store> {
 protected:
  Vec3 FixedPlace() const override { return {0, 0, 0}; }
};

class AddToBreakfast : public AdderFor<BreakfastStorage> {};
class AddToCroissants : public AdderFor<CroissantsStorage> {};
class AddToMacaroni : public AdderFor<Macaroni> {};
class AddToOmelette : public AdderFor<OmeletteStorage> {};
class AddToPancakes : public AdderFor<PancakesStorage> {};
class AddToPasta : public AdderFor<Spaghetti> {};
class AddToTacos : public AdderFor<TacosStorage> {};
class AddToChristmasHam : public LayerAdderFor<ChristmasHamStorage> {};
class AddToGrilledCheeseSandwich : public LayerAdderFor<GrilledCheeseSandwichStorage> {};
class AddToWaffles : public LayerAdderFor<WafflesStorage> {};

class AddToBonbons : public AdderFor<BonbonsStorage> {
 public:
  static void Describe(Schema<AddToBonbons>& schema);

  void SetMoldType(int id) { BonbonsStorage::Get().MoldTypeUsed = static_cast<MoldType>(id); }
  void SetChocolateTypeUsed(int id) { BonbonsStorage::Get().ChocolateTypeUsed = static_cast<ChocolateType>(id); }
  void SetChocolateTop(int id) { BonbonsStorage::Get().ChocolateTop = id; }
  void SetChocolateSwirl(int id) { BonbonsStorage::Get().Swirl = id; }
};

class AddToCupcake : public AdderFor<CupcakeStorage> {
 public:
  static void Describe(Schema<AddToCupcake>& schema);

  void AddImage(SpriteRef sprite) { CupcakeStorage::Get().cupcakeMold = sprite; }
  void AddGlazing(SpriteRef sprite) { CupcakeStorage::Get().glazing = sprite; }
  void AddFrosting(SpriteRef sprite) { CupcakeStorage::Get().frosting = sprite; }
  void SetType(std::string type) { CupcakeStorage::Get().doughType = std::move(type); }
};

class AddToEasterToppings : public AdderFor<EasterStorage> {
 public:
  static void Describe(Schema<AddToEasterToppings>& schema);

  void SetTopEggColor(Color colour) { EasterStorage::Get().SetEggColor(EasterStorage::Top, colour); }
  void SetMiddleEggColor(Color colour) { EasterStorage::Get().SetEggColor(EasterStorage::Middle, colour); }
  void SetBottomEggColor(Color colour) { EasterStorage::Get().SetEggColor(EasterStorage::Bottom, colour); }
  void SetTopStripeColor(Color colour) { EasterStorage::Get().SetStripeColor(EasterStorage::Top, colour); }
  void SetMiddleStripeColor(Color colour) { EasterStorage::Get().SetStripeColor(EasterStorage::Middle, colour); }
  void SetBottomStripeColor(Color colour) { EasterStorage::Get().SetStripeColor(EasterStorage::Bottom, colour); }
  void SetStripeType(int type) { EasterStorage::Get().SetStripeType(type); }
};

class AddToPokebowl : public AdderFor<PokebowlStorage> {
 public:
  static void Describe(Schema<AddToPokebowl>& schema);

  void AddImage(SpriteRef sprite) { PokebowlStorage::Get().BowlImage = sprite; }
};

/// Fish sticks have two choices and no toppings.
class AddToFishSticks : public Component {
 public:
  static void Describe(Schema<AddToFishSticks>& schema);

  void SetSauceSprite(SpriteRef sprite) { FishSticksStorage::Get().SetSaus(sprite); }
  void SetLemonSprite(SpriteRef sprite) { FishSticksStorage::Get().SetLemon(sprite); }
};

/// On a topping template: when the topping is destroyed it leaves its store, unless that dish has ever been saved.
template <class Store>
class RemoveUnlessSaved : public Component {
 public:
  static void Describe(Schema<RemoveUnlessSaved>& schema) { schema.template Needs<Topping>(); }

 private:
  void OnDestroyed() override {
    if (!Store::Get().Saved) Store::Get().RemoveTopping(*Sibling<Topping>());
  }
};

class RemoveFromEasterToppings : public RemoveUnlessSaved<EasterStorage> {};
class RemoveFromOmelette : public RemoveUnlessSaved<OmeletteStorage> {};

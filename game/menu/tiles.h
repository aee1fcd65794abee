// The menu's recipe tiles: a placeholder until the dish has been finished in this run, then its picture and a tick.
#pragma once

#include "game/dish/stores.h"

/// The look of a tile. The scene sets the unfinished one; a finished dish changes it on the first frame.
class RecipeTile : public Component {
 public:
  static void Describe(Schema<RecipeTile>& schema);

 protected:
  virtual bool& Done() const = 0;
  virtual void ShowFinished(bool finished);
  virtual void OnLoad();

  ObjectRef dummy, complete, tick;

 private:
  void OnFirstFrame() override { OnLoad(); }
};

/// A tile that can also clear its dish. For an empty dish, bind both methods to its button.
class MainMenuRecipeBase : public RecipeTile {
 public:
  static void Describe(Schema<MainMenuRecipeBase>& schema);

  void Reset() { OnReset(); }
  void Clicked() { OnClicked(); }

 protected:
  /// Puts the placeholder back, and clears the child's choices.
  virtual void OnReset();
  virtual void ClearChoices() {}
  virtual void OnClicked() { Done() = false; }
};

/// Ties a tile to a store and to the flag in it.
template <class Store, auto Flag = &Store::IsInitialized, class Base = MainMenuRecipeBase>
class TileFor : public Base {
 protected:
  bool& Done() const override { return Store::Get().*Flag; }
};

/// Reset takes the toppings off.
template <class Store>
class ToppedTile : public TileFor<Store> {
 protected:
  void ClearChoices() override { Store::Get().Toppings.clear(); }
};

/// Reset takes the syrup off as well.
template <class Store>
class SyrupTile : public ToppedTile<Store> {
 protected:
  void ClearChoices() override {
    ToppedTile<Store>::ClearChoices();
    Store::Get().Saus = {};
  }
};

/// A click resets the store, instead of clearing only its flag.
template <class Store, class Base = ToppedTile<Store>>
class ResettingTile : public Base {
 protected:
  void OnClicked() override { Store::Get().Reset(); }
};

/// A pasta counts as done once it has been chosen. Reset clears all else, and leaves the look.
template <class Store, auto Flag>
class PastaTile : public TileFor<Store, Flag> {
 protected:
  void OnClicked() override { this->Done() = true; }
  void OnReset() override {
    const bool done = this->Done();
    Store::Get() = Store();
    this->Done() = done;
  }
};

class BonbonsMenu : public ResettingTile<BonbonsStorage, TileFor<BonbonsStorage>> {};
class GrilledCheeseSandwichMenu
    : public ResettingTile<GrilledCheeseSandwichStorage, TileFor<GrilledCheeseSandwichStorage>> {};
class ChristmasHamMenu : public ResettingTile<ChristmasHamStorage> {};
class CroissantsMenu : public ResettingTile<CroissantsStorage> {
 private:
  void OnLoad() override {
    Log::Info("CroissantsStorage IsInitialized: {}", CroissantsStorage::Get().IsInitialized);
    ResettingTile::OnLoad();
  }
};
class MainMenuPokebowl : public ResettingTile<PokebowlStorage> {};
class EasterMenu : public ToppedTile<EasterStorage> {};
class MainMenuBreakfast : public ToppedTile<BreakfastStorage> {};
class MainMenuCupcake : public ToppedTile<CupcakeStorage> {};
class MainMenuTacos : public ToppedTile<TacosStorage> {};
class OmeletteMenu : public ToppedTile<OmeletteStorage> {};
class PanckagesMenu : public SyrupTile<PancakesStorage> {};
class WafflesMenu : public SyrupTile<WafflesStorage> {};
class MainMenuMacaroni : public PastaTile<Macaroni, &Macaroni::IsDone> {};
class MainMenuSpaghetti : public PastaTile<Spaghetti, &Spaghetti::isDone> {};
class MainMenuNoodlesAndTea : public TileFor<NoodlesAndTeaStorage> {};
class PumkinPieMenu : public TileFor<PumkinPieStorage> {};

class FishSticksMenu : public TileFor<FishSticksStorage> {
 private:
  void ClearChoices() override { FishSticksStorage::Get().Sauce = FishSticksStorage::Get().Lemon = {}; }
};

/// Only its tick changes.
class TurkeyMenu : public TileFor<TurkeyStorage> {
 private:
  void ShowFinished(bool finished) override { tick->SetActive(finished); }
};

// These have no click; CookingNew restarts their dishes.

class MainMenuCake : public TileFor<CakeStorage, &CakeStorage::isInitialized, RecipeTile> {};
class MainMenuHotdog : public TileFor<Hotdog, &Hotdog::isDone, RecipeTile> {};
class MainMenuIceCream : public TileFor<IceCreamStorage, &IceCreamStorage::isInitialized, RecipeTile> {};
class MainMenuMilkShake : public TileFor<SavedMilkshake, &SavedMilkshake::isInitialized, RecipeTile> {};
class MainMenuSushi : public TileFor<SushiSaved, &SushiSaved::isInitialized, RecipeTile> {};

class MainMenuPizza : public TileFor<Pizza, &Pizza::isCooked, RecipeTile> {
 public:
  static void Describe(Schema<MainMenuPizza>& schema);

  /// Empties the store, and leaves the look.
  void Reset() { Pizza::Get() = Pizza(); }
};

/// The restart buttons: each resets one store.
class CookingNew : public Component {
 public:
  static void Describe(Schema<CookingNew>& schema);

  void btnclk() { ChristmasHamStorage::Get().Reset(); }
  void btnGrillCheeseclk() { GrilledCheeseSandwichStorage::Get().Reset(); }
  void btnWafflesclk() { WafflesStorage::Get().Reset(); }
  void Spaghettibtnclk() { Spaghetti::Get().removeAllTop(); }
  void PanCakebtnclk() { PancakesStorage::Get().Reset(); }
  void Omelatebtnclk() { OmeletteStorage::Get().Reset(); }
  void Macaronibtnclk() { Macaroni::Get().RemoveToppingsAll(); }
  void milkshakebtn() { SavedMilkshake::Get().Reset(); }
  void IceCreamBtnClk() { IceCreamStorage::Get().Reset(); }
  void fishstickersbtnclk() { FishSticksStorage::Get().Reset(); }
  void CroissantsStoragebtnclk() { CroissantsStorage::Get().Reset(); }
  void CakeStoragebtnclk() { CakeStorage::Get().Reset(); }
  void PokeCakebtnclk() { PokebowlStorage::Get().Reset(); }
  void PizzaBtnClick() { Pizza::Get().Reset(); }
};

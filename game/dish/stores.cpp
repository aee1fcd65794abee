/*
 * Fills the dish stores while the child works. Toppings go in and out by their shared record, so a
 * topping that is moved or cooked after it was added is up to date in its store too. Decorated
 * dishes instead take over whole containers at once and then raise their flag.
 */
#include "game/dish/stores.h"

#include "game/dish/topping.h"

std::string ToString(const ToppingStorage& topping) {
  return fmt::format("{} at ({}, {}), scale {}{}", topping.unCooked ? topping.unCooked->name : "no sprite",
                     topping.position.x, topping.position.y, topping.scale, topping.isCooked ? ", cooked" : "");
}

namespace {

std::string ToString(const Topping& topping) { return topping.Record() ? ToString(*topping.Record()) : "no record"; }

}  // namespace

// A topping that has no record yet adds a null entry, which Topping::Rebuild skips.
void ToppingList::AddTopping(const Topping& topping) { Toppings.push_back(topping.Record()); }

void ToppingList::RemoveTopping(const Topping& topping) {
  const int index = Toppings.IndexOf(topping.Record());
  // Takes out one entry at most; the rest keep their order. A topping that isn't listed changes
  // nothing.
  if (index >= 0) Toppings.erase(Toppings.begin() + index);
}

void ProvisionalDish::AddTopping(const Topping& topping) {
  Log::Info("Added Topping: {}", ToString(topping));
  ToppedDish::AddTopping(topping);
}

void ProvisionalDish::RemoveTopping(const Topping& topping) {
  // Makes the dish provisional again until the next Save, though IsInitialized stays as it is.
  // Adding a topping leaves Saved alone.
  Saved = false;
  Log::Info("Removed Topping {}", ToString(topping));
  ToppedDish::RemoveTopping(topping);
}

void GrilledCheeseSandwichStorage::AddTopping(const Topping& topping) {
  ToppedDish::AddTopping(topping);
  Log::Info("Add Topping : {}", ToString(topping));
}

void Macaroni::AddTopping(const Topping& topping) {
  ToppingList::AddTopping(topping);
  Log::Info("{}", Toppings.Count());
}

void Spaghetti::AddTopping(const Topping& topping) {
  ToppingList::AddTopping(topping);
  Log::Info("{}", Toppings.Count());
}

// Replaces what an earlier save left. Reset lowers only the flag, so the old frosting and
// containers stay here until then.
void CakeStorage::SaveCake(SpriteRef middleFrosting, SpriteRef topFrosting, StorageContainer storage,
                           StorageContainer candleStorage) {
  _middleFrosting = middleFrosting;
  _topFrosting = topFrosting;
  _storage = std::move(storage);
  _candleStorage = std::move(candleStorage);
  isInitialized = true;
}

void IceCreamStorage::SaveIceCream(SpriteRef sauce, StorageContainer storage) {
  _sauce = sauce;
  _storage = std::move(storage);
  isInitialized = true;
}

// Leaves _flavour alone, which comes separately through SetFlavour.
void SavedMilkshake::SaveMilkshake(bool cream, StorageContainer storage, SpriteRef straw, bool showStraw) {
  _cream = cream;
  _storage = std::move(storage);
  _straw = straw;
  _showStraw = showStraw;
  isInitialized = true;
}

#include "game/dish/stores.h"

#include "game/dish/topping.h"

void ToppingList::AddTopping(const Topping& topping) { Toppings.push_back(topping.Record()); }

void ToppingList::RemoveTopping(const Topping& topping) {
  const int index = Toppings.IndexOf(topping.Record());
  if (index >= 0) Toppings.erase(Toppings.begin() + index);
}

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

void SavedMilkshake::SaveMilkshake(bool cream, StorageContainer storage, SpriteRef straw, bool showStraw) {
  _cream = cream;
  _storage = std::move(storage);
  _straw = straw;
  _showStraw = showStraw;
  isInitialized = true;
}

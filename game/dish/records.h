// What is remembered of a topping or a decoration once its scene is gone. The object on screen and the dish store share
// one record, so cooking or moving the object changes what the store holds.
#pragma once

#include <memory>

#include "engine/prelude.h"

struct ToppingStorage {
  SpriteRef unCooked, cooked;
  Vec3 position{0, 0, 0};  ///< Local to the topping's container.
  float scale = 1;
  bool isCooked = false;
};
using ToppingRecord = std::shared_ptr<ToppingStorage>;

/// For the log.
std::string ToString(const ToppingStorage& topping);

struct ItemStorage {
  Vec3 Position{0, 0, 0};  ///< In the world.
  float Scale = 1;
  SpriteRef Image;
};

struct StorageContainer {
  List<std::shared_ptr<ItemStorage>> items;
};

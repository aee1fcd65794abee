// Decoration items, and the three dishes that save theirs and show them again: cake, ice cream and milkshake.
#pragma once

#include "engine/ui/image.h"
#include "game/dish/records.h"

/// Puts a copy of a decoration under the pointer.
class Spawner : public Component {
 public:
  static void Describe(Schema<Spawner>& schema);

  void Spawn();

 private:
  ObjectRef _prefab, _container;
  SpriteRef _sprite;
  List<std::string> halfSizeScenes{"IceCream4"};
};

/// Keeps the record of a decoration: where it stands, how large it is and what it shows.
class Item : public Component {
 public:
  static void Describe(Schema<Item>& schema);

  void Moved();
  /// Made on the first frame, or on the first call.
  const std::shared_ptr<ItemStorage>& GetItemInformation();

 private:
  void OnFirstFrame() override { GetItemInformation(); }

  std::shared_ptr<ItemStorage> _storageInfo;
  Ref<engine::Image> _image;  ///< Its own when empty.
};

/// On the parent of the decorations.
class Storage : public Component {
 public:
  /// Collects the records of its children afresh, into `storage`.
  const StorageContainer& GetItems();

  StorageContainer storage;
};

class Cake : public Component {
 public:
  static void Describe(Schema<Cake>& schema);

  void SaveCake();
  void LoadCake();
  void Reset();

 private:
  void OnFirstFrame() override { LoadCake(); }

  Ref<engine::Image> _middleFrosting, _topFrosting;
  Ref<Storage> storage, candleStorage;
  ObjectRef _prefab, _container, _candlePrefab, _candleContainer;
};

class IceCream : public Component {
 public:
  static void Describe(Schema<IceCream>& schema);

  void SaveIceCream();
  void LoadIceCream();
  void Reset();

 private:
  void OnFirstFrame() override { LoadIceCream(); }

  Ref<engine::Image> _sauce;
  Ref<Storage> storage;
  ObjectRef _prefab, _container;
};

/// With only a `flavour`, it is the shake before it is in the glass: in the blender, or being poured.
class Milkshake : public Component {
 public:
  static void Describe(Schema<Milkshake>& schema);

  /// All but the flavour.
  void SaveMilkshake();
  /// Stores the sprite that `flavour` shows.
  void SetFlavour();
  void LoadMilkshake();
  void Reset();

 private:
  void OnFirstFrame() override { LoadMilkshake(); }

  ObjectRef cream;
  Ref<Storage> storage;
  Ref<engine::Image> straw, flavour;
  ObjectRef _prefab, container;
};

/*
 * Places decorations under the pointer, keeps a record of each, and carries them between scenes
 * through the dish stores. On saving, a Storage collects the records of its child Items, and the
 * dish hands them to its store along with its own sprites. On loading, the dish first checks that
 * something was saved, then sets its sprites and makes a fresh clone for each record. Cake, ice
 * cream and milkshake share that path and differ in how a restored item gets its size.
 */
#include "game/dish/decorations.h"

#include "game/dish/serving.h"
#include "game/dish/stores.h"
#include "game/kit/pointer.h"

using engine::Image;

namespace {

// Used both when an item is spawned and when a saved ice cream is restored, so the two must stay
// equal for items to keep their size.
constexpr float kIceCreamItemScale = 0.5F;

// The prefab must carry an Image. It is returned with its sprite already set, so that a caller can
// size the item from that sprite.
Ref<Image> PlaceItem(const ObjectRef& prefab, const ObjectRef& container, Vec3 world, const SpriteRef& sprite) {
  const ObjectRef item = prefab->Clone(container);
  item->SetPosition(world);
  const Ref<Image> image = item->Get<Image>();
  image->SetSprite(sprite);
  return image;
}

/// Puts each stored item back where it stood. The dishes differ in how they size it.
void Restore(const StorageContainer& stored, const ObjectRef& prefab, const ObjectRef& container,
             void (*resize)(Image&, const ItemStorage&)) {
  for (const auto& item : stored.items) resize(*PlaceItem(prefab, container, item->Position, item->Image), *item);
}

}  // namespace

void Spawner::Describe(Schema<Spawner>& schema) {
  schema.Required(MEMBER(_prefab), MEMBER(_container), MEMBER(_sprite))
      .Optional(MEMBER(halfSizeScenes))
      .Methods(MEMBER(Spawn));
}

void Spawner::Spawn() {
  const ObjectRef item = PlaceItem(_prefab, _container, PointerOnStage(), _sprite)->Owner();
  if (halfSizeScenes.Contains(Scenes::Active().name)) item->SetLocalScale(kIceCreamItemScale);
}

void Item::Describe(Schema<Item>& schema) { schema.Optional(MEMBER(_image)).Needs<Image>().Methods(MEMBER(Moved)); }

// The record follows the object, not the pointer: a restored item is nowhere near the pointer, and may be saved again.
const std::shared_ptr<ItemStorage>& Item::GetItemInformation() {
  // Built on demand, so a save that comes before the item's first frame still gets a full record.
  if (!_storageInfo) {
    _storageInfo = std::make_shared<ItemStorage>();
    _storageInfo->Image = (_image ? _image : Sibling<Image>())->sprite;
    // Moved calls this method again. The record must already be assigned here, or the two would
    // call each other without end.
    Moved();
  }
  return _storageInfo;
}

void Item::Moved() {
  ItemStorage& record = *GetItemInformation();
  // Only x and y are kept: an object at (3, 2, 5) is recorded at (3, 2, 0). The scale is taken
  // from x alone, so items are expected to be scaled evenly.
  record.Position = {Vec2(Owner()->Position()), 0};
  record.Scale = Owner()->LocalScale().x;
}

const StorageContainer& Storage::GetItems() {
  // Starting from an empty list keeps repeated saves from doubling the items, and drops those that
  // are no longer children. Children without an Item are passed over.
  storage = {};
  for (const ObjectRef& child : Owner()->Children()) {
    if (const auto item = child->Get<Item>()) storage.items.push_back(item->GetItemInformation());
  }
  return storage;
}

void Cake::Describe(Schema<Cake>& schema) {
  schema.Required(MEMBER(_middleFrosting), MEMBER(_topFrosting), MEMBER(_prefab), MEMBER(storage), MEMBER(_container))
      .Required(MEMBER(candleStorage), MEMBER(_candlePrefab), MEMBER(_candleContainer))
      .Methods(MEMBER(SaveCake), MEMBER(LoadCake), MEMBER(Reset));
}

void Cake::SaveCake() {
  CakeStorage& cake = CakeStorage::Get();
  Serving::Save(cake.isInitialized, [&] {
    cake.SaveCake(_middleFrosting->sprite, _topFrosting->sprite, storage->GetItems(), candleStorage->GetItems());
  });
}

void Cake::LoadCake() {
  const CakeStorage& cake = CakeStorage::Get();
  // With nothing saved, the scene keeps the frostings it was built with.
  if (!cake.isInitialized) return;
  _middleFrosting->SetSprite(cake._middleFrosting);
  _topFrosting->SetSprite(cake._topFrosting);
  storage->storage = cake._storage;
  candleStorage->storage = cake._candleStorage;
  const auto nativeSize = [](Image& image, const ItemStorage&) { image.SetNativeSize(); };
  Restore(cake._storage, _prefab, _container, nativeSize);
  Restore(cake._candleStorage, _candlePrefab, _candleContainer, nativeSize);
}

void Cake::Reset() { CakeStorage::Get().Reset(); }

void IceCream::Describe(Schema<IceCream>& schema) {
  schema.Required(MEMBER(_sauce), MEMBER(storage), MEMBER(_container), MEMBER(_prefab))
      .Methods(MEMBER(SaveIceCream), MEMBER(LoadIceCream), MEMBER(Reset));
}

void IceCream::SaveIceCream() {
  IceCreamStorage& iceCream = IceCreamStorage::Get();
  Serving::Save(iceCream.isInitialized, [&] { iceCream.SaveIceCream(_sauce->sprite, storage->GetItems()); });
}

void IceCream::LoadIceCream() {
  const IceCreamStorage& iceCream = IceCreamStorage::Get();
  if (!iceCream.isInitialized) return;
  _sauce->SetSprite(iceCream._sauce);
  storage->storage = iceCream._storage;
  // Ice cream items get the fixed scale and ignore the one in their record, unlike those of the
  // milkshake.
  Restore(iceCream._storage, _prefab, _container,
          [](Image& image, const ItemStorage&) { image.Owner()->SetLocalScale(kIceCreamItemScale); });
}

void IceCream::Reset() { IceCreamStorage::Get().Reset(); }

void Milkshake::Describe(Schema<Milkshake>& schema) {
  schema.Required(MEMBER(flavour))
      .Optional(MEMBER(cream), MEMBER(storage), MEMBER(straw), MEMBER(_prefab), MEMBER(container))
      .Methods(MEMBER(SaveMilkshake), MEMBER(SetFlavour), MEMBER(LoadMilkshake), MEMBER(Reset))
      .Check([](const Milkshake& self) -> std::string {
        // Either all five parts are set or none is. A cream without a straw makes `any` true and
        // `all` false, which gives the message; a lone `flavour` makes both false and passes.
        const bool all = self.cream && self.storage && self.straw && self._prefab && self.container;
        const bool any = self.cream || self.storage || self.straw || self._prefab || self.container;
        return any == all ? "" : "`cream`, `straw`, `storage`, `_prefab` and `container` go together";
      });
}

void Milkshake::SaveMilkshake() {
  SavedMilkshake& shake = SavedMilkshake::Get();
  Serving::Save(shake.isInitialized, [&] {
    // Reads the optional parts without testing them, so this is for a shake that has the full set.
    shake.SaveMilkshake(cream->IsActive(), storage->GetItems(), straw->sprite, straw->Owner()->IsActive());
  });
}

void Milkshake::SetFlavour() { SavedMilkshake::Get().SetFlavour(flavour->sprite); }

void Milkshake::LoadMilkshake() {
  const SavedMilkshake& shake = SavedMilkshake::Get();
  // The flavour is stored by SetFlavour, apart from the rest, so it is shown even when the
  // finished shake has not been saved.
  if (shake._flavour) flavour->SetSprite(shake._flavour);
  // Testing `storage` is enough to cover the other optional parts, since the check in Describe
  // lets them appear only together.
  if (!shake.isInitialized || !storage) return;
  cream->SetActive(shake._cream);
  storage->storage = shake._storage;
  straw->Owner()->SetActive(shake._showStraw);
  straw->SetSprite(shake._straw);
  straw->SetNativeSize();
  Log::Info("Loading now: {}", shake._storage.items.size());
  Restore(shake._storage, _prefab, container, [](Image& image, const ItemStorage& item) {
    image.Owner()->SetLocalScale({item.Scale, item.Scale, 0});
    image.SetNativeSize();
  });
}

void Milkshake::Reset() { SavedMilkshake::Get().Reset(); }

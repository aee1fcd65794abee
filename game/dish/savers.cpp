/*
 * Moves finished dishes between the scene and their stores. Saving goes through Serving::Save,
 * which gets the store's done flag and a callback that writes the data. The pie, the sushi and the
 * hot dog also have a way back, which puts the saved state on screen. Sushi relies on SushiSlots
 * having stored its IDs and their count.
 */
#include "game/dish/savers.h"

void DishSaver::Describe(Schema<DishSaver>& schema) {
  schema.Methods(MEMBER(Save), MEMBER(Reset), MEMBER(ResetProgress));
}

void Omelettes::Describe(Schema<Omelettes>& schema) {
  DishSaver::Describe(schema);
  schema.Methods(MEMBER(AddToFillingCount));
}

void PumkinPie::Describe(Schema<PumkinPie>& schema) {
  DishSaver::Describe(schema);
  schema.Required(MEMBER(Decoration)).Methods(MEMBER(LoadPie));
}

void PumkinPie::Save() {
  PumkinPieStorage& pie = PumkinPieStorage::Get();
  Serving::Save(pie.IsInitialized, [&] { pie.Save(Decoration->sprite); });
}

void PumkinPie::LoadPie() {
  const PumkinPieStorage& pie = PumkinPieStorage::Get();
  if (pie.IsInitialized) Decoration->SetSprite(pie.DecorationSprite);
}

void SushiTopping::Describe(Schema<SushiTopping>& schema) { schema.Required(MEMBER(ID), MEMBER(sprite)); }

void SushiSlots::Describe(Schema<SushiSlots>& schema) {
  // `maxSlots` is the last index, 3, so four images are needed.
  schema.AtLeast(maxSlots + 1, MEMBER(slots)).Methods(MEMBER(AddIngredient), MEMBER(Save));
}

void SushiSlots::AddIngredient(Ref<SushiTopping> topping) {
  // The fourth ingredient arrives with `itemsAdded` at 3 and raises it to 4; a fifth is ignored.
  if (itemsAdded > maxSlots) return;
  IDS[itemsAdded] = topping->ID;
  engine::Image& slot = *slots[itemsAdded++];
  slot.SetSprite(topping->sprite);
  slot.SetNativeSize();
  slot.Owner()->SetActive(true);
}

void SushiSlots::Save() {
  SushiSaved& saved = SushiSaved::Get();
  // The roll is copied into the store before Serving::Save, as the callback does not carry it.
  saved.IDS = IDS;
  saved.itemAmount = itemsAdded;
  Serving::Save(saved.isInitialized, [&] { saved.Save(); });
}

void Sushi::Describe(Schema<Sushi>& schema) {
  schema.AtLeast(1, MEMBER(sprites)).AtLeast(SushiSlots::maxSlots + 1, MEMBER(slots)).Methods(MEMBER(LoadSushi));
}

void Sushi::LoadSushi() {
  const SushiSaved& saved = SushiSaved::Get();
  // Only the first `itemAmount` IDs are real picks. With IDs 2 and 0 and an amount of 2, slot 0
  // shows `sprites[2]` and slot 1 shows `sprites[0]`.
  for (int i = 0; i < saved.itemAmount; ++i) {
    slots[i]->Owner()->SetActive(true);
    slots[i]->SetSprite(sprites[saved.IDS[i]]);
  }
}

void HotdogPersistance::Describe(Schema<HotdogPersistance>& schema) {
  schema.Required(MEMBER(ketchup), MEMBER(mayo), MEMBER(mustard), MEMBER(onions), MEMBER(pickles))
      .Optional(MEMBER(extras))
      .Methods(MEMBER(SetHotdog), MEMBER(GetHotdog));
}

void HotdogPersistance::SetHotdog() {
  List<bool> shown;
  for (const ObjectRef& extra : extras) shown.push_back(extra->IsActive());
  Hotdog& store = Hotdog::Get();
  Serving::Save(store.isDone, [&] {
    store.SetHotdog({ketchup->IsActive(), mayo->IsActive(), mustard->IsActive(), onions->IsActive(),
                     pickles->IsActive(), std::move(shown)});
  });
}

void HotdogPersistance::GetHotdog() {
  const auto& hotDog = Hotdog::Get().GetHotdog();
  // With no saved hot dog the condiments stay as the scene set them.
  if (!hotDog) return Log::Warning("Null hotdog");
  ketchup->SetActive(hotDog->ketchup);
  mayo->SetActive(hotDog->mayo);
  mustard->SetActive(hotDog->mustard);
  onions->SetActive(hotDog->onions);
  pickles->SetActive(hotDog->pickles);
  // Extras are matched by position, so new ones belong at the end of the list. With two saved and
  // three listed, HasIndex(2) is false and the third is switched off.
  for (int i = 0; i < extras.Count(); ++i) extras[i]->SetActive(hotDog->extras.HasIndex(i) && hotDog->extras[i]);
}

void HotdogStart::Describe(Schema<HotdogStart>& schema) { schema.Required(MEMBER(_hotdog)); }

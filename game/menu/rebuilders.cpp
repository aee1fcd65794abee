/*
 * Rebuilds finished dishes from their stores when a scene starts. DishRebuilder calls Load on the
 * first frame; the overrides here add sauces, coatings, colours or moulds around the shared
 * LoadToppings, and some return early when the store has nothing to show. The Describe methods
 * bind the fields under the names that scenes use, which differ from dish to dish.
 * ShowOmeletteToppings stands apart: it moves fillings when its Show method is called.
 */
#include "game/menu/rebuilders.h"

#include <algorithm>

#include "game/kit/extension_methods.h"

using engine::Image;

void LoadMacaroni::Describe(Schema<LoadMacaroni>& schema) {
  ToppingRebuilder::Describe(schema);
  // The layers are required here, though LayeredRebuilder also copes with a missing one, as
  // pancakes and waffles need.
  schema.Required(MEMBER_AS("Cheese", cheese), MEMBER_AS("Sauce", sauce));
}

void LoadSpaghetti::Describe(Schema<LoadSpaghetti>& schema) {
  ToppingRebuilder::Describe(schema);
  schema.Required(MEMBER(cheese), MEMBER(sauce));
}

void LoadMacaroni::Load() {
  for (const ToppingRecord& record : Macaroni::Get().Toppings) {
    // A record may be empty, so it is tested before it is read for the log.
    if (record) Log::Info("Topping adding - {}", ToString(*record));
  }
  LayeredRebuilder::Load();
}

void LoadSpaghetti::Load() {
  for (const ToppingRecord& record : Spaghetti::Get().Toppings) {
    if (record) Log::Info("Topping adding- {}", ToString(*record));
  }
  LayeredRebuilder::Load();
}

void LoadPancakes::Describe(Schema<LoadPancakes>& schema) {
  ToppingRebuilder::Describe(schema);
  // Cheese is not bound, so it stays null and LayeredRebuilder skips it.
  schema.Optional(MEMBER_AS("_saus", sauce));
}

void LoadWaffles::Describe(Schema<LoadWaffles>& schema) {
  ToppingRebuilder::Describe(schema);
  schema.Optional(MEMBER_AS("saus", sauce));
}

void LoadPokebowl::Describe(Schema<LoadPokebowl>& schema) {
  ToppingRebuilder::Describe(schema);
  schema.Optional(MEMBER(image));
}

void LoadPokebowl::Load() {
  const SpriteRef& bowl = PokebowlStorage::Get().BowlImage;
  // Without a stored bowl the image keeps the sprite that the scene gave it.
  if (image && bowl) image->SetSprite(bowl);
  LoadToppings();
}

void LoadPumkinPie::Describe(Schema<LoadPumkinPie>& schema) { schema.Optional(MEMBER(Decoration)); }

void LoadPumkinPie::Load() {
  if (!Decoration) return;
  Decoration->SetSprite(PumkinPieStorage::Get().DecorationSprite);
  // Without a sprite it would be drawn as a white box.
  if (!Decoration->sprite) Decoration->SetEnabled(false);
}

void ShowCoating(const SpriteRef& sprite, const List<Ref<Image>>& images, const List<ObjectRef>& objects) {
  // The same index serves both lists, so `objects` must be at least as long as `images`.
  for (int i = 0; sprite && i < images.Count(); ++i) {
    images[i]->SetSprite(sprite);
    objects[i]->SetActive(true);
  }
}

void LoadCupcake::Describe(Schema<LoadCupcake>& schema) {
  ToppingRebuilder::Describe(schema);
  schema.Optional(MEMBER(molds), MEMBER(glazings), MEMBER(frostings))
      .Optional(MEMBER(roundDoughBaked), MEMBER(squareDoughBaked), MEMBER(heartDoughBaked))
      .ParallelTo(MEMBER(glazings), MEMBER(glazingObjects))
      .ParallelTo(MEMBER(frostings), MEMBER(frostingObjects));
}

void LoadCupcake::Load() {
  const CupcakeStorage& cupcake = CupcakeStorage::Get();
  if (!cupcake.cupcakeMold) return;
  for (const auto& mold : molds) mold->SetSprite(cupcake.cupcakeMold);
  // At most one of these matches; with any other dough type the three lists are left as the scene
  // set them.
  if (cupcake.doughType == "round") ExtensionMethods::Active(roundDoughBaked, true);
  if (cupcake.doughType == "square") ExtensionMethods::Active(squareDoughBaked, true);
  if (cupcake.doughType == "heart") ExtensionMethods::Active(heartDoughBaked, true);
  LoadToppings();
  ShowCoating(cupcake.glazing, glazings, glazingObjects);
  ShowCoating(cupcake.frosting, frostings, frostingObjects);
}

void LoadBonbons::Describe(Schema<LoadBonbons>& schema) {
  ToppingRebuilder::Describe(schema);
  schema.Optional(MEMBER(MoldType_Flower), MEMBER(MoldType_Heart), MEMBER(MoldType_Round));
}

void LoadBonbons::Load() {
  if (!BonbonsStorage::Get().IsInitialized) return;
  SetMoldType();
  LoadToppings();
}

// Switches off the moulds of the other types, then dresses the chosen one. The chocolate comes
// from the store through Change, and tops and swirls go through the mould's helper.
void LoadBonbons::SetMoldType() {
  const BonbonsStorage& bonbons = BonbonsStorage::Get();
  const std::pair<MoldType, Ref<Mold>> molds[] = {
      {MoldType::Flower, MoldType_Flower}, {MoldType::Heart, MoldType_Heart}, {MoldType::Round, MoldType_Round}};
  Ref<Mold> picked;
  for (const auto& [type, mold] : molds) {
    if (type == bonbons.MoldTypeUsed) {
      picked = mold;
    } else if (mold) {
      mold->Disable();
    }
  }
  // Still null if the stored type matches no entry, or if the scene left that mould's field empty.
  if (!picked) return;
  picked->Enable();
  picked->Change(bonbons.ChocolateTypeUsed);
  // Ids count from 1, so 0 stands for no choice and the mould keeps its own look.
  if (bonbons.ChocolateTop != 0) picked->SetTop(bonbons.ChocolateTop);
  if (bonbons.Swirl != 0) picked->SetSwirl(bonbons.Swirl);
}

void LoadEasterToppings::Describe(Schema<LoadEasterToppings>& schema) {
  ToppingRebuilder::Describe(schema);
  schema.Optional(MEMBER(eggParts), MEMBER(stripes)).Check([](const LoadEasterToppings& self) -> std::string {
    // The loops in Load take their indices from these lists, so the limits keep them within three
    // egg parts and three types of three stripes.
    return self.eggParts.Count() <= 3 && self.stripes.Count() <= 9 ? "" : "at most 3 `eggParts` and 9 `stripes`";
  });
}

void LoadEasterToppings::Load() {
  const EasterStorage& egg = EasterStorage::Get();
  if (!egg.IsInitialized) return;
  Log::Info("toppings length : {}", egg.Toppings.Count());
  LoadToppings();
  // A part that was never painted keeps its look, instead of vanishing.
  for (int i = 0; i < eggParts.Count(); ++i) {
    if (egg.EggColors[i] != EasterStorage::kUnset) eggParts[i]->SetColor(egg.EggColors[i]);
  }
  const int perType = egg.StripeColors.Count();
  for (int i = 0; i < stripes.Count(); ++i) {
    // With three colours per type, stripe 4 belongs to type 4 / 3 = 1 and takes colour 4 % 3 = 1,
    // the middle one. Stripes of the other types are skipped, not hidden.
    if (i / perType != egg.StripeType) continue;
    stripes[i]->Owner()->Parent()->SetActive(true);
    stripes[i]->SetColor(egg.StripeColors[i % perType]);
  }
}

void LoadFishsticks::Describe(Schema<LoadFishsticks>& schema) {
  schema.Required(MEMBER(_sauceImage), MEMBER(_lemonImage));
}

void LoadFishsticks::Load() {
  const FishSticksStorage& dish = FishSticksStorage::Get();
  if (!dish.IsInitialized) return;
  // Sauce and lemon are independent: ShowCoating does nothing for the one whose sprite is empty.
  // The one-element lists keep image and object in step.
  ShowCoating(dish.Sauce, {_sauceImage}, {_sauceImage->Owner()});
  ShowCoating(dish.Lemon, {_lemonImage}, {_lemonImage->Owner()});
}

void LoadGrilledCheeseSandwich::Describe(Schema<LoadGrilledCheeseSandwich>& schema) {
  ToppingRebuilder::Describe(schema);
  schema.Optional(MEMBER(_secondSlice));
}

void LoadGrilledCheeseSandwich::Load() {
  const GrilledCheeseSandwichStorage& sandwich = GrilledCheeseSandwichStorage::Get();
  if (!sandwich.IsInitialized) return;
  Log::Info("toppings length : {}", sandwich.Toppings.Count());
  // Returning here also keeps the second slice from being shown over an empty sandwich.
  if (sandwich.Toppings.empty()) return;
  LoadToppings();
  if (_secondSlice) _secondSlice->SetActive(true);
}

void LoadOmelettes::Load() {
  const OmeletteStorage& omelette = OmeletteStorage::Get();
  if (!omelette.IsInitialized) return;
  Log::Info("toppings length : {}", omelette.Toppings.Count());
  LoadToppings();
}

void ShowOmeletteToppings::Describe(Schema<ShowOmeletteToppings>& schema) {
  schema.Required(MEMBER(_container)).AtLeast(1, MEMBER(_positions)).Methods(MEMBER(Show));
}

void ShowOmeletteToppings::Show() {
  const int count = OmeletteStorage::Get().fillingCount;
  // The children are gathered before any is moved, because SetParent takes them out of the
  // container and would shift the indices that Child uses.
  for (int i = 0; i < std::min(count, _container->ChildCount()); ++i) _childs.push_back(_container->Child(i));
  // The smallest count wins: with 5 fillings, 4 children and 3 anchors, 4 are gathered and 3 are
  // placed.
  for (int i = 0; i < std::min({count, _childs.Count(), _positions.Count()}); ++i) {
    _childs[i]->SetPosition(_positions[i]->Position());
    _childs[i]->SetParent(_positions[i]);
  }
}

/*
 * Puts toppings on a dish and describes the adders to the schema. A source copies its template
 * into a container, at a given spot or under the pointer; AddToPastaBase chooses between the two
 * by the active scene, then passes the new topping to the overload that takes it. The adders built
 * on AddToPastaBase start from its description, so its fields and check hold for them too.
 */
#include "game/dish/adders.h"

#include "game/kit/pointer.h"

void ToppingSource::Describe(Schema<ToppingSource>& schema) {
  // An adder that only records choices needs none of the four; one that has a template needs them all.
  schema.Optional(MEMBER(_prefab), MEMBER(_container), MEMBER(_unCooked), MEMBER(_cooked))
      .Methods(MEMBER(Display))
      .Check([](const ToppingSource& self) -> std::string {
        // `_cooked` is not asked for, since Place uses `_unCooked` in its stead.
        const bool whole = !self._prefab || (self._container && self._unCooked);
        return whole ? "" : "with a `_prefab` it needs a `_container` and an `_unCooked` sprite";
      });
}

// Hides the picture by making it transparent and leaves the object active; any other tint is lost
// to white.
void ToppingSource::Display(bool state) { Sibling<engine::Image>()->SetColor(Color::White(state ? 1 : 0)); }

// `local` is measured in the container's space, and `_prefab` must be set.
Topping& ToppingSource::Place(Vec3 local) {
  Topping& topping = *_prefab->CopyInto(_container);
  topping.Owner()->SetLocalPosition(local);
  topping.Initialization(_unCooked, _cooked ? _cooked : _unCooked, local, Owner()->LocalScale().x, false);
  return topping;
}

Topping& ToppingSource::PlaceUnderPointer() {
  const engine::Affine toWorld = _container->LocalToWorld();
  // Turns the pointer into the container's space: with an unrotated container at (100, 50) and
  // scale 2, a pointer at (140, 90) gives (20, 20). A scale of 0 cannot be undone, so the topping
  // then goes to the container's origin.
  return Place({toWorld.IsInvertible() ? toWorld.Unapply(PointerOnStage()) : Vec2(0), 0});
}

void ToppingSpawner::Describe(Schema<ToppingSpawner>& schema) {
  ToppingSource::Describe(schema);
  // The base leaves `_prefab` optional; a spawner must have one, and so the base's check also
  // makes it have a container and an uncooked sprite.
  schema.Required(MEMBER(_prefab)).Needs<engine::Image>().Methods(MEMBER(AddTopping));
}

void AddToPastaBase::Describe(Schema<AddToPastaBase>& schema) {
  ToppingSource::Describe(schema);
  // AddTopping is overloaded, and the typed pointer picks the one without arguments.
  void (AddToPastaBase::*add)() = &AddToPastaBase::AddTopping;
  schema.Optional(MEMBER(pointerScenes)).Methods(engine::Member{"AddTopping", add}, MEMBER(InstantiateTopping));
}

void AddToPastaBase::AddTopping() {
  AddTopping(pointerScenes.Contains(Scenes::Active().name) ? PlaceUnderPointer() : Place(FixedPlace()));
}

void AddToBonbons::Describe(Schema<AddToBonbons>& schema) {
  AddToPastaBase::Describe(schema);
  schema.Methods(MEMBER(SetMoldType), MEMBER(SetChocolateTypeUsed), MEMBER(SetChocolateTop), MEMBER(SetChocolateSwirl));
}

void AddToCupcake::Describe(Schema<AddToCupcake>& schema) {
  AddToPastaBase::Describe(schema);
  schema.Methods(MEMBER(AddImage), MEMBER(AddGlazing), MEMBER(AddFrosting), MEMBER(SetType));
}

void AddToEasterToppings::Describe(Schema<AddToEasterToppings>& schema) {
  AddToPastaBase::Describe(schema);
  schema.Methods(MEMBER(SetTopEggColor), MEMBER(SetMiddleEggColor), MEMBER(SetBottomEggColor))
      .Methods(MEMBER(SetTopStripeColor), MEMBER(SetMiddleStripeColor), MEMBER(SetBottomStripeColor))
      .Methods(MEMBER(SetStripeType));
}

void AddToPokebowl::Describe(Schema<AddToPokebowl>& schema) {
  // Brings in the placing fields, their check and AddTopping, which would otherwise be missing
  // from this adder's description.
  AddToPastaBase::Describe(schema);
  schema.Methods(MEMBER(AddImage));
}

void AddToFishSticks::Describe(Schema<AddToFishSticks>& schema) {
  schema.Methods(MEMBER(SetSauceSprite), MEMBER(SetLemonSprite));
}

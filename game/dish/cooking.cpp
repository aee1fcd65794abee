/*
 * Fades in cooked looks for a single image, a group of toppings, an omelette's fillings or the
 * stored pizza. For the pizza, LoadPizza must come before Cook, because it fills the list of
 * toppings that Cook walks through. The baked state lives in the Pizza store, so a later load can
 * show the finished image at once.
 */
#include "game/dish/cooking.h"

#include "game/dish/serving.h"
#include "game/kit/fade.h"

void Cooking::Describe(Schema<Cooking>& schema) {
  schema.Required(MEMBER(_coocked)).Optional(MEMBER(_cookSpeed), MEMBER(OnCompleted)).Methods(MEMBER(Cook));
}

Routine Cooking::CookAnimation() {
  Routine ramp = AlphaRamp(_coocked, {}, _cookSpeed);
  co_await ramp;
  OnCompleted.Invoke();
}

void CookGroup::Describe(Schema<CookGroup>& schema) {
  schema.Optional(MEMBER(_cookSpeed), MEMBER(_toppings)).Methods(MEMBER(Cook));
}

void CookGroup::Cook() {
  for (const auto& topping : _toppings) topping->Cook(_cookSpeed);
}

void CookOmeletteToppings::Describe(Schema<CookOmeletteToppings>& schema) { schema.Required(MEMBER(_container)); }

void CookOmeletteToppings::OnFirstFrame() {
  constexpr float kSpeed = 4;
  // Children are reached by index, so the smaller number wins: a count of 5 with 3 children cooks
  // 3.
  const int count = std::min(OmeletteStorage::Get().fillingCount, _container->ChildCount());
  for (int i = 0; i < count; ++i) _container->Child(i)->Get<Topping>()->Cook(kSpeed);
}

void PizzaState::Describe(Schema<PizzaState>& schema) {
  schema.Required(MEMBER(_prefab), MEMBER(_container), MEMBER(cheese), MEMBER(sauce))
      .Required(MEMBER(_cookSpeed), MEMBER(_cookedImage))
      .Optional(MEMBER(OnCooked))
      .Methods(MEMBER(LoadPizza), MEMBER(Cook), MEMBER(Reset));
}

void PizzaState::LoadPizza() {
  cheese->Load();
  sauce->Load();
  if (Pizza::Get().isCooked) _cookedImage->SetColor(Color::White());
  for (const auto& topping : Topping::Rebuild(Pizza::Get().Toppings, _prefab, _container)) {
    _toppingList.push_back(topping);
  }
}

void PizzaState::Cook() {
  // Without a stored cooked cheese sprite there is nothing to fade in, so the cheese is skipped.
  if (Pizza::Get().cheeseCooked) cheese->Cook(_cookSpeed);
  for (const auto& topping : _toppingList) topping->Cook(_cookSpeed);
  StartRoutine(CookAnimation());
}

Routine PizzaState::CookAnimation() {
  Routine ramp = AlphaRamp(_cookedImage, {}, _cookSpeed);
  co_await ramp;
  OnCooked.Invoke();
  // A reference into the store, so the callback's write marks the pizza itself as cooked.
  bool& cooked = Pizza::Get().isCooked;
  Serving::Save(cooked, [&] { cooked = true; });
}

void PizzaState::Reset() {
  _toppingList.clear();
  Pizza::Get().isCooked = false;
}

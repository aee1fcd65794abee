/*
 * Shows a picked sauce, cheese or syrup and keeps the pick in the dish's store. Selection sets the
 * sprite, starts the fade and stores the choice; Load later reads that choice back. Each subclass
 * says through Choice which store field is its own, so the shared code never names a dish. The
 * pizza's cheese also has a cooked image, which Cook fades in.
 */
#include "game/dish/sauces.h"

#include "game/kit/fade.h"

void SauceLayer::Describe(Schema<SauceLayer>& schema) {
  BaseObjective::Describe(schema);
  schema.Optional(MEMBER(shownInScenes)).Needs<engine::Image>().Methods(MEMBER(Selection), MEMBER(Load));
}

void SauceLayer::Selection(SpriteRef sprite) {
  OwnImage()->SetSprite(sprite);
  if (_resetNativeSize) OwnImage()->SetNativeSize();
  StartRoutine(FadeIn());
  Store(sprite);
}

// The speed must be above zero, or the alpha never passes kRampEnd and Complete is not reached.
// The field defaults to 0, which is why the subclasses make it required.
Routine SauceLayer::FadeIn() {
  // The alpha is the layer's, not the routine's: a new choice takes a running fade back to the start with it.
  for (_alpha = 0; _alpha <= kRampEnd; OnFadeStep()) {
    _alpha += _fadeInSpeed * Time::Delta();
    OwnImage()->SetColor(Color::White(_alpha));
    co_await EndOfFrame{};
  }
  Complete();
}

void SauceLayer::SetSprite(const SpriteRef& sprite) {
  if (!sprite) return;
  OwnImage()->SetSprite(sprite);
  if (IsShownInThisScene()) OwnImage()->SetColor(Color::White());
  if (_resetNativeSize) OwnImage()->SetNativeSize();
}

void Sauce::Describe(Schema<Sauce>& schema) {
  SauceLayer::Describe(schema);
  schema.Required(MEMBER(_fadeInSpeed))
      .Optional(MEMBER(sauce), MEMBER(_cookedImage), MEMBER(cookedInScenes))
      .Methods(MEMBER(SetCookedSprite), MEMBER(Cook))
      .Check([](const Sauce& self) -> std::string {
        // Load and Cook use `_cookedImage` for the cheese without testing it.
        return self.sauce || self._cookedImage ? "" : "the cheese layer needs a `_cookedImage`";
      });
}

void Sauce::Load() {
  if (!Choice()) return;
  OwnImage()->SetSprite(Choice());
  if (IsShownInThisScene()) OwnImage()->SetColor(Color::White());

  const Pizza& pizza = Pizza::Get();
  if (sauce || !pizza.cheeseCooked) return;
  // Set even while the pizza is raw, so that Cook has the right sprite to fade in.
  _cookedImage->SetSprite(pizza.cheeseCooked);
  if (!pizza.isCooked) return;
  if (cookedInScenes.Contains(Scenes::Active().name)) _cookedImage->SetColor(Color::White());
  _cookedImage->SetNativeSize();
}

void Sauce::Cook(float speed) { StartRoutine(AlphaRamp(_cookedImage, OwnImage(), speed)); }

void SpagSauseBase::Describe(Schema<SpagSauseBase>& schema) {
  SauceLayer::Describe(schema);
  schema.Required(MEMBER(_fadeInSpeed))
      .Optional(MEMBER(sauce), MEMBER(SauceImg), MEMBER(_cookedImage))
      .Methods(MEMBER(cleartop));
}

void SpagSauseBase::OnCreated() {
  if (SauceImg) SauceImg->SetColor(Color::White(0));
}

void SpagSauseBase::cleartop() {
  if (_cookedImage) _cookedImage->SetColor(Color::White(0));
}

void SpagSauce::Load() {
  // Hidden first, so the layer stays transparent when nothing was chosen or the scene is not one
  // that shows it.
  OwnImage()->SetColor(Color::White(0));
  SauceLayer::Load();
}

void MacaroniSause::Store(const SpriteRef& sprite) {
  // An empty pick leaves the earlier choice in the store.
  if (sprite) Choice() = sprite;
}

void PancakeSaus::Describe(Schema<PancakeSaus>& schema) {
  SauceLayer::Describe(schema);
  schema.Required(MEMBER(_fadeInSpeed)).Optional(MEMBER(_resetNativeSize));
}

void WafflesSaus::Describe(Schema<WafflesSaus>& schema) {
  SauceLayer::Describe(schema);
  schema.Required(MEMBER_AS("fadeInSpeed", _fadeInSpeed)).Optional(MEMBER_AS("resetNativeSize", _resetNativeSize));
}

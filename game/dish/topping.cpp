/*
 * Keeps a topping's two images in step with its record. The record comes from Initialization, or
 * from the first Moved of a hand-placed topping, and is shared with the dish's store. Moving and
 * cooking therefore write straight through to what Rebuild later reads.
 */
#include "game/dish/topping.h"

#include "game/dish/stores.h"
#include "game/kit/fade.h"

using engine::Image;

void Topping::Describe(Schema<Topping>& schema) {
  schema.Required(MEMBER(_cookedImage))
      .Optional(MEMBER(_image), MEMBER(_pastaType), MEMBER(nativeSizeScenes))
      .Needs<Image>()
      .Methods(MEMBER(Moved), MEMBER(Cook));
}

List<Ref<Topping>> Topping::Rebuild(const List<ToppingRecord>& records, const Ref<Topping>& prefab,
                                    const ObjectRef& container) {
  List<Ref<Topping>> toppings;
  for (const ToppingRecord& record : records) {
    if (!record) continue;
    const Ref<Topping> topping = prefab->CopyInto(container);
    topping->Initialization(record);
    // Has to follow Initialization, as GetPosition reads the record only once the topping has one.
    topping->Owner()->SetLocalPosition(topping->GetPosition());
    toppings.push_back(topping);
  }
  return toppings;
}

void Topping::OnCreated() {
  if (!_image) _image = Sibling<Image>();
}

void Topping::Initialization(SpriteRef unCooked, SpriteRef cooked, Vec3 pos, float scale, bool isCooked) {
  Show(std::make_shared<ToppingStorage>(ToppingStorage{unCooked, cooked, pos, scale, isCooked}));
  // Comes after Show because the native size is that of the sprite just set. A stored record takes
  // this size in every scene.
  if (nativeSizeScenes.Contains(Scenes::Active().name)) _image->SetNativeSize();
}

void Topping::Initialization(ToppingRecord topping) {
  Show(std::move(topping));
  _image->SetNativeSize();
}

void Topping::Show(ToppingRecord record) {
  _topping = std::move(record);
  _image = Sibling<Image>();
  _image->SetSprite(_topping->unCooked);
  // A raw topping keeps the tint its image already has; only a cooked one has its raw look made
  // clear.
  if (_topping->isCooked) _image->SetColor(Color::White(0));
  _cookedImage->SetSprite(_topping->cooked);
  _cookedImage->SetColor(Color::White(_topping->isCooked ? 1 : 0));
  _cookedImage->SetNativeSize();
  Owner()->SetLocalScale({_topping->scale, _topping->scale, 1});
}

// The first call builds the record from what is on screen, with one sprite for both looks; later
// calls change only the position. The record must exist before AddTopping, which stores it, while
// the position may follow because the store holds the same record.
void Topping::Moved() {
  if (!_topping) {
    _topping = std::make_shared<ToppingStorage>();
    _topping->unCooked = _topping->cooked = _image->sprite;
    _topping->scale = Owner()->LocalScale().x;
    if (_pastaType == PastaType::Spaghetti) {
      Spaghetti::Get().AddTopping(*this);
    } else {
      Macaroni::Get().AddTopping(*this);
    }
  }
  _topping->position = Owner()->LocalPosition();
}

Routine Topping::CookAnimation(float speed) {
  Routine ramp = AlphaRamp(_cookedImage, _image, speed);
  co_await ramp;
  // Set only after the fade has run to its end. A hand-placed topping that was never moved has no
  // record to mark.
  if (_topping) _topping->isCooked = true;
}

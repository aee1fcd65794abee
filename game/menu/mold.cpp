/*
 * Turns numeric choices into sprites and puts them on the images of a bonbon mould. Mold handles
 * the chocolate itself and passes tops and swirls to its helper, which also hands the id to
 * AddToBonbons.
 */
#include "game/menu/mold.h"

namespace {

/// Ids count from 1; any other gives no sprite.
SpriteRef Pick(int id, const List<SpriteRef>& sprites) { return sprites.HasIndex(id - 1) ? sprites[id - 1] : nullptr; }

// An empty sprite leaves the images as they were, neither changed nor shown.
void Show(const SpriteRef& sprite, const List<Ref<engine::Image>>& images) {
  if (!sprite) return;
  for (const auto& image : images) {
    image->SetSprite(sprite);
    image->Owner()->SetActive(true);
  }
}

}  // namespace

void BonbonsDecorationsHelper::Describe(Schema<BonbonsDecorationsHelper>& schema) {
  schema.Required(MEMBER(AddToBonbons))
      .Optional(MEMBER(DarkTop), MEMBER(WhiteTop), MEMBER(ChocolateTop))
      .Optional(MEMBER(BananaSwirl), MEMBER(ChocolateSwirl), MEMBER(StrawberrySwirl), MEMBER(Swirl))
      .Methods(MEMBER(SetChocolateTop), MEMBER(SetChocolateSwirl));
}

void BonbonsDecorationsHelper::SetChocolateTop(int id) {
  // The id is passed on even if it has no sprite here; only the picture depends on Pick.
  AddToBonbons->SetChocolateTop(id);
  Show(Pick(id, {DarkTop, WhiteTop}), ChocolateTop);
}

void BonbonsDecorationsHelper::SetChocolateSwirl(int id) {
  AddToBonbons->SetChocolateSwirl(id);
  Show(Pick(id, {BananaSwirl, ChocolateSwirl, StrawberrySwirl}), Swirl);
}

void Mold::Describe(Schema<Mold>& schema) {
  schema.Required(MEMBER(Dark), MEMBER(Milk), MEMBER(White))
      .Optional(MEMBER(Chocolates), MEMBER(Helper))
      .Methods(MEMBER(Enable), MEMBER(Disable), MEMBER(Change), MEMBER(SetTop), MEMBER(SetSwirl));
}

void Mold::Change(ChocolateType type) {
  // Pick counts from 1, so the list must follow the numeric order of ChocolateType: value 2 gives
  // Milk.
  const SpriteRef sprite = Pick(static_cast<int>(type), {Dark, Milk, White});
  Log::Info("{} Mold - length {} - ChocolateType {} - Sprite {}", Owner()->name, Chocolates.Count(),
            engine::NameOf(type), sprite ? sprite->name : "none");
  if (!sprite) return;
  for (const auto& chocolate : Chocolates) chocolate->SetSprite(sprite);
}

void Mold::SetTop(int id) {
  // The helper is optional; a mould without one ignores tops and swirls.
  if (Helper) Helper->SetChocolateTop(id);
}

void Mold::SetSwirl(int id) {
  if (Helper) Helper->SetChocolateSwirl(id);
}

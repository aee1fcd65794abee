/*
 * Places decorations as tagged copies of a mould, records them as sprites with positions, and
 * builds them again from that record. The tag is the link between placing and capturing: rebuilt
 * copies are not given it, so a later capture passes over them.
 */
#include "game/recipes/meal/extras.h"

#include "game/kit/extension_methods.h"

namespace cook {
namespace {

constexpr std::string_view kExtraTag = "ext";

ObjectRef CopyUnder(const ObjectRef& mould, const ObjectRef& bound) {
  const ObjectRef copy = mould->Clone(bound);
  copy->SetLocalScale(1);
  return copy;
}

}  // namespace

ObjectRef placeExtra(const ObjectRef& mould, const ObjectRef& bound, Vec3 worldPosition) {
  const ObjectRef copy = CopyUnder(mould, bound);
  copy->SetTag(std::string(kExtraTag));
  copy->SetPosition(worldPosition);
  return copy;
}

int captureExtras(ExtraSprites& sprites, ExtraPositions& positions) {
  const List<ObjectRef> placed = Object::FindAllWithTag(kExtraTag);
  // Extras beyond kMaxExtras are not recorded. Entries from `count` on keep their old contents, so
  // readers must stop at the returned number.
  const int count = std::min(placed.Count(), kMaxExtras);
  for (int i = 0; i < count; ++i) {
    sprites[i] = ExtensionMethods::GetSprite(placed[i]);
    positions[i] = placed[i]->LocalPosition();
  }
  return count;
}

void rebuildExtras(const ObjectRef& mould, const ObjectRef& bound, const ExtraSprites& sprites,
                   const ExtraPositions& positions, int count) {
  for (int i = 0; i < count; ++i) {
    const ObjectRef copy = CopyUnder(mould, bound);
    // Positions are relative to the parent, so the arrangement holds even where `bound` stands
    // elsewhere.
    copy->SetLocalPosition(positions.at(i));
    fitSprite(copy, sprites.at(i));
  }
}

}  // namespace cook

void drag::Describe(Schema<drag>& schema) {
  MealStep::Describe(schema);
  schema.Required(MEMBER(cam)).Methods(MEMBER(onDrag));
}

void drag::OnTriggerExit(engine::BoxTrigger& other) {
  // Extras lie on each other, and parting from a neighbour is not leaving the dish.
  if (Owner()->name != "Extra" && !other.Sibling<drag>()) Owner()->Destroy();
}

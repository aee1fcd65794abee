/*
 * Turns contact between boxes into painting and other scene events. In the painting game, touching
 * a pot loads its colour into the _paint image, and touching a part passes that colour on to it.
 * The objective watches the parts' alpha each frame and completes once none is left unpainted.
 */
#include "game/kit/contacts.h"

#include <algorithm>

using engine::BoxTrigger;
using engine::Image;

namespace {

// These names decide only which arrow shows; what gets painted goes by the names in _toPaint.
constexpr std::string_view kPartNames[] = {"mid", "bot", "top", "1.1", "1.2", "1.3",
                                           "2.1", "2.2", "2.3", "3.1", "3.2", "3.3"};

}  // namespace

void PaintColor::Describe(Schema<PaintColor>& schema) { schema.Required(MEMBER(color)); }

void PaintObject::Describe(Schema<PaintObject>& schema) {
  schema.Optional(MEMBER(OnPaintEvent)).Methods(MEMBER(SetColor));
}

// Listeners hear of the colour even when there is no image to tint.
void PaintObject::SetColor(Color color) {
  Tint(color);
  OnPaintEvent.Invoke(color);
}

void PaintObject::Tint(Color color) {
  if (const auto image = Sibling<Image>()) image->SetColor(color);
}

void PaintObjective::Describe(Schema<PaintObjective>& schema) {
  BaseObjective::Describe(schema);
  schema.Required(MEMBER(_paint)).AtLeast(1, MEMBER(_toPaint)).AtLeast(2, MEMBER(arrows)).Needs<BoxTrigger>();
}

void PaintObjective::OnFirstFrame() {
  for (const auto& part : _toPaint) {
    const auto paintable = part->Sibling<PaintObject>();
    // Gives unfinished parts the exact alpha that OnFrame looks for. A part at alpha 1 counts as
    // painted already and keeps its colour; one at 0.5 is set back, which also fires its
    // OnPaintEvent.
    if (paintable && part->color.a != 1) paintable->SetColor(PaintObject::kUnpainted);
  }
}

void PaintObjective::OnFrame() {
  // Only alpha counts, so a paint with the same alpha as kUnpainted would never finish a part.
  const auto unpainted = [](const Ref<Image>& part) { return part->color.a == PaintObject::kUnpainted.a; };
  if (std::ranges::none_of(_toPaint, unpainted)) Complete();
}

void PaintObjective::OnTriggerEnter(BoxTrigger& other) {
  // Comes first, so that the loop below paints with the new colour if the touched object is both
  // pot and part.
  if (const auto pot = other.Sibling<PaintColor>()) _paint->SetColor(pot->color);

  const std::string name = other.Owner()->name;
  const bool onPart = std::ranges::count(kPartNames, name) > 0;
  arrows[0]->SetActive(onPart);
  arrows[1]->SetActive(!onPart);

  for (const auto& part : _toPaint) {
    const auto paintable = part->Sibling<PaintObject>();
    if (paintable && part->Owner()->name == name) paintable->SetColor(_paint->color);
  }
}

void PastryBehaviour::Describe(Schema<PastryBehaviour>& schema) {
  schema.Optional(MEMBER(OnTriggered)).Needs<Image>().Needs<BoxTrigger>();
}

void PastryBehaviour::OnTriggerEnter(BoxTrigger& other) {
  const auto image = Sibling<Image>();
  // The image must start disabled. Once shown, it makes further pastries do nothing, so
  // OnTriggered fires once until something hides the image again.
  if (!other.Sibling<Pastry>() || image->IsEnabled()) return;
  image->SetEnabled(true);
  OnTriggered.Invoke();
}

void CheckCollision::Describe(Schema<CheckCollision>& schema) {
  schema.Required(MEMBER(collision)).Optional(MEMBER(OnHit)).Needs<BoxTrigger>().Methods(MEMBER(Check));
}

// Tests the boxes at the moment of the call, not on entry, so calling it again while they still
// overlap fires OnHit again.
void CheckCollision::Check() {
  if (Sibling<BoxTrigger>()->WorldBounds().Overlaps(collision->WorldBounds())) OnHit.Invoke();
}

void OnEnterCollisionReaction::Describe(Schema<OnEnterCollisionReaction>& schema) {
  schema.Optional(MEMBER(TriggerEnter)).Needs<BoxTrigger>();
}

#include "game/kit/choice.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/kit/pointer.h"

namespace {

/// How far beside the dish a drop still counts, in world units.
constexpr float kForgiveness = 1.5F;
constexpr int kCarriedOrder = 10;
constexpr float kReturnSeconds = 0.35F;

/// `point`, or where the way from it to the middle enters the area's ellipse.
Vec3 Inside(const Object& area, Vec2 point) {
  const engine::Rect bounds = area.WorldBounds();
  const Vec2 offset = point - bounds.Centre();
  const float reach = engine::Distance2D(offset / (bounds.Size() / 2.F), {});
  return {reach > 1 ? bounds.Centre() + offset / reach : point, 0};
}

/// The one of a few random places in the area that is farthest from what lies there already.
Vec3 FreePlace(const Object& area, const ObjectRef& container) {
  constexpr int kTries = 8;
  engine::Random& random = engine::Random::Get();
  const engine::Rect bounds = area.WorldBounds();
  Vec3 best;
  float mostRoom = -1;
  for (int i = 0; i < kTries; ++i) {
    const float angle = random.Float(0, 2 * engine::kPi), reach = std::sqrt(random.Float()) / 2;
    const Vec3 place{bounds.Centre() + Vec2{std::cos(angle), std::sin(angle)} * bounds.Size() * reach, 0};
    float room = bounds.width;
    for (const ObjectRef& other : container ? container->Children() : List<ObjectRef>{}) {
      room = std::min(room, engine::Distance2D(place, other->Position()));
    }
    if (room > mostRoom) std::tie(best, mostRoom) = std::pair(place, room);
  }
  return best;
}

/// The least room, in world units, between what lies on the dish and a thing dropped on top of it: at least this, and
/// most of the width of the widest thing there, so that a new one leaves the others in sight.
constexpr float kCrowded = 0.5F, kShareOfWidth = 0.8F;

/// The width of what is drawn of a thing on the dish: a sprite that lines up with the whole dish is mostly clear.
float DrawnWidth(const ObjectRef& thing) {
  const float width = thing->WorldBounds().width;
  const auto image = thing->Get<engine::Image>();
  return image && image->sprite ? width * image->sprite->drawn.width : width;
}

float Crowded(const ObjectRef& container) {
  float crowded = kCrowded;
  for (const ObjectRef& other : container ? container->Children() : List<ObjectRef>{}) {
    crowded = std::max(crowded, kShareOfWidth * DrawnWidth(other));
  }
  return crowded;
}

float RoomAt(Vec3 place, const ObjectRef& container, float most) {
  for (const ObjectRef& other : container ? container->Children() : List<ObjectRef>{}) {
    most = std::min(most, engine::Distance2D(place, other->Position()));
  }
  return most;
}

/// `place`, unless it lands on something that is there already: then the roomiest place close by in the area, so that
/// things dropped at one spot still lie side by side and not in a pile.
Vec3 Beside(const Object& area, const ObjectRef& container, Vec3 place) {
  const float crowded = Crowded(container);
  if (RoomAt(place, container, crowded) >= crowded) return place;
  constexpr int kAngles = 12;
  Vec3 best = place;
  float mostRoom = RoomAt(place, container, 2 * crowded);
  for (const float reach : {crowded * 1.2F, crowded * 2}) {
    for (int i = 0; i < kAngles; ++i) {
      const float angle = static_cast<float>(i) * 2 * engine::kPi / kAngles;
      const Vec3 near = Inside(area, Vec2(place) + Vec2{std::cos(angle), std::sin(angle)} * reach);
      const float room = RoomAt(near, container, 2 * crowded);
      if (room > mostRoom + 0.01F) std::tie(best, mostRoom) = std::pair(near, room);
    }
  }
  return best;
}

}  // namespace

void Choice::Describe(Schema<Choice>& schema) {
  schema.Required(MEMBER(area))
      .Optional(MEMBER(container), MEMBER(most), MEMBER(Picked), MEMBER(Chosen), MEMBER(Missed));
}

void Choice::OnBeginDrag(const engine::PointerEvent&) {
  // Caught again on its way back: its place is still the one that it is gliding to.
  if (engine::Tween::Count(Owner()) > 0) {
    engine::Tween::StopAll(Owner());
  } else {
    home = Owner()->LocalPosition();
  }
  Owner()->GetOrAdd<engine::Canvas>()->sortingOrder = kCarriedOrder;
  Picked.Invoke();
}

void Choice::OnDrag(const engine::PointerEvent&) { Owner()->SetPosition(PointerOnStage()); }

void Choice::OnEndDrag(const engine::PointerEvent&) {
  const Vec3 dropped = Owner()->Position(), place = Inside(*area, dropped);
  if (engine::Distance2D(dropped, place) < kForgiveness) {
    Owner()->SetLocalPosition(home);
    Owner()->GetOrAdd<engine::Canvas>()->sortingOrder = 0;
    Choose(Beside(*area, container, place));
    return;
  }
  Missed.Invoke();
  Owner()->SetLocalPosition(home);
  const Vec3 onTray = Owner()->Position();
  Owner()->SetPosition(dropped);
  engine::Tween::Move(Owner(), onTray, kReturnSeconds).Eased(engine::Ease::OutBack).Then(Weakly([this] {
    Owner()->GetOrAdd<engine::Canvas>()->sortingOrder = 0;
  }));
}

void Choice::OnPointerClick(const engine::PointerEvent&) { Choose(FreePlace(*area, container)); }

void Choice::Choose(Vec3 place) {
  const int before = container ? container->ChildCount() : 0;
  if (before >= most) return;
  Chosen.Invoke();
  if (!container || container->ChildCount() == before) return;

  const ObjectRef added = container->Child(before);
  added->SetPosition(place);
  added->Send("Moved");
  const Vec3 scale = added->LocalScale();
  added->SetLocalScale(scale * 0.3F);
  engine::Tween::Scale(added, scale, 0.3F).Eased(engine::Ease::OutBack);
}

void Movable::Describe(Schema<Movable>& schema) { schema.Required(MEMBER(area)).Optional(MEMBER(Dropped)); }

void Movable::OnBeginDrag(const engine::PointerEvent&) {
  arriving = engine::Distance2D(Owner()->Position(), Inside(*area, Owner()->Position())) > kForgiveness;
}

void Movable::OnDrag(const engine::PointerEvent&) {
  Owner()->SetPosition(arriving ? PointerOnStage() : Inside(*area, PointerOnStage()));
}

void Movable::OnEndDrag(const engine::PointerEvent&) {
  if (arriving) Owner()->SetPosition(Inside(*area, Owner()->Position()));
  Dropped.Invoke();
}

/*
 * Turns the input targets and the cues that are showing into one Sight. The targets are sorted
 * first; then Read tries to tie each cue to one of the sorted things, by what the input would hit
 * or else by distance. Keys let a caller recognise a thing or a hint when it meets it again. Stage
 * units have their origin in the middle of the screen and y upward, and ToPixel and ToStage
 * convert to and from them.
 */
#include "tools/tool/sight.h"

#include <algorithm>

#include "engine/render/stage_walk.h"
#include "engine/scene/screen.h"
#include "game/kit/cues.h"
#include "platform/local/ads/ad_card.h"
#include "platform/local/local_consent.h"

namespace tool {
namespace {

constexpr float kLeastSide = 110, kBottomBand = 90, kTopBar = 130;
/// How far beside its thing a cue may stand.
constexpr float kNear = 90;

// Looks at the object itself and then up through its parents. Null gives false, which is what
// LeadsAway relies on where nothing is hit.
bool IsTagged(ObjectRef object, std::string_view tag) {
  while (object && object->Tag() != tag) object = object->Parent();
  return static_cast<bool>(object);
}

float DistanceTo(const engine::Rect& rect, Vec2 point) {
  return engine::Distance2D(point,
                            {std::clamp(point.x, rect.x, rect.Max().x), std::clamp(point.y, rect.y, rect.Max().y)});
}

// Places are rounded to cells of 40, so 110 and 130 both give 3, and a small shift mostly keeps
// the key.
std::string KeyOf(const Object& object, Vec2 place) {
  constexpr float kCell = 40;
  return fmt::format("{}/{} {} {}", Scenes::Active().name, object.Path(), std::lround(place.x / kCell),
                     std::lround(place.y / kCell));
}

/// What a finger at `point` would get, else the nearest thing. Its `point` is the one given, where that will do.
std::optional<Target> SubjectAt(const std::vector<Target>& things, Vec2 point, bool draggable) {
  const auto suits = [&](const Target& thing) { return !draggable || thing.handlers.drag; };
  // The object that is hit may be only a part of a thing, so its parents are tried until one is
  // listed and suits.
  for (ObjectRef hit = engine::Input::ObjectAt(ToPixel(point)); hit; hit = hit->Parent()) {
    const auto thing = std::ranges::find(things, hit, &Target::object);
    if (thing != things.end() && suits(*thing)) return Target{hit, thing->handlers, thing->bounds, point};
  }
  std::optional<Target> nearest;
  // A thing that contains the point is at distance 0, and one at exactly this distance is already
  // too far.
  float least = kNear;
  for (const Target& thing : things) {
    const float distance = DistanceTo(thing.bounds, point);
    if (suits(thing) && distance < least) std::tie(nearest, least) = std::pair(thing, distance);
  }
  return nearest;
}

Hint Read(const Cue& cue, const std::vector<Target>& things) {
  Hint hint{.at = ToStage(cue.Owner()->Position()), .cue = cue.Owner()};
  if (const auto route = cue.Route()) {
    hint.subject = SubjectAt(things, ToStage(route->from), true);
    // A cue that moves once, from where nothing can be dragged, is only on its way to its place.
    if (hint.subject || route->loops) hint.at = ToStage(route->from);
    if (hint.subject || route->loops) hint.to = ToStage(route->to);
  }
  // Without a route, or with nothing to drag at its start, any thing at the place to touch will
  // do.
  if (!hint.subject) hint.subject = SubjectAt(things, hint.at, false);
  // The goal of a drag goes into the key, so the same thing wanted in a clearly different place
  // makes a different hint.
  hint.key = hint.subject ? KeyOf(*hint.subject->object, hint.to.value_or(hint.subject->bounds.Centre()))
                          : KeyOf(*cue.Owner(), hint.to.value_or(Vec2{}));
  return hint;
}

}  // namespace

Sight Sight::Now() {
  Sight sight;
  for (Target& target : engine::Input::Targets()) {
    const ObjectRef object = target.object;
    const engine::Handlers& takes = target.handlers;
    if (object->Tag() == "AdClose" || object->GetInParents<platform::local::ConsentForm>()) {
      // Only the first is kept. Later ones are dropped here and do not end up among the things.
      if (!sight.dismissal) sight.dismissal = std::move(target);
    } else if (IsTagged(object, "Card")) {
      sight.cards.push_back(std::move(target));
    } else if (IsTagged(object, "Leave")) {
      sight.exits.push_back(std::move(target));
    } else if ((takes.click || takes.drag || takes.press) && !object->GetInParents<platform::local::AdCard>()) {
      sight.things.push_back(std::move(target));
    }
  }
  // Comes last, as Read looks for its subjects among the finished things.
  for (const Ref<Cue>& cue : Cue::Showing()) sight.hints.push_back(Read(*cue, sight.things));
  return sight;
}

bool LeadsAway(Vec2 point) {
  const ObjectRef hit = engine::Input::ObjectAt(ToPixel(point));
  return IsTagged(hit, "Leave") || IsTagged(hit, "Card");
}

bool IsInTopBar(const Target& target) { return target.bounds.Centre().y > View().Max().y - kTopBar; }

std::string KeyOf(const Target& target) { return KeyOf(*target.object, target.bounds.Centre()); }

std::string ReachProblem(const Target& target) {
  const engine::Rect allowed = engine::Rect::Between(View().Min() + Vec2{0, kBottomBand}, View().Max());
  const Vec2 size = engine::Intersection(target.bounds, allowed).Size();
  // Allows one unit of slack, so 109.5 still passes. A thing 150 high with 60 of it in the bottom
  // band has 90 left and fails.
  if (std::min(size.x, size.y) > kLeastSide - 1) return {};
  return fmt::format(
      "'{}' must be touched, but only {:.0f} x {:.0f} of it is on the screen and above the bottom {}; "
      "it needs {} x {}",
      target.object->Path(), size.x, size.y, kBottomBand, kLeastSide, kLeastSide);
}

engine::Rect View() { return engine::Rect::Around({0, 0}, engine::Screen::ViewSize()); }

// On a screen of 1000 x 800 with 2 pixels to the unit, 100, 50 becomes 700, 500.
Vec2 ToPixel(Vec2 stage) { return engine::Screen::Size() / 2.F + stage * engine::Screen::PixelsPerStageUnit(); }

Vec2 ToStage(Vec3 world) { return Vec2(world) * engine::kStageUnitsPerWorldUnit; }

}  // namespace tool

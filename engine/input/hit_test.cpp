/*
 * Finds what lies under a point by walking the stage into one shared list, ordered back to front,
 * and searching it from the front. HitTest returns the first object that covers the point and
 * takes hits. Input::Targets turns the question round: for each object with usable handlers it
 * looks for a point at which a hit would really reach it. Both judge by Covers and TakesHits, so
 * that they agree on what blocks what.
 */
#include "engine/input/hit_test.h"

#include <algorithm>
#include <optional>

#include "engine/core/run_state.h"
#include "engine/input/input.h"
#include "engine/render/stage_walk.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

/// Run state only so that the buffer keeps its memory.
struct Candidates : RunState<Candidates> {
  std::vector<Placed> backToFront;
};

/// Front to back. Written out rather than as std::views::reverse, which clang 14 cannot compile with libstdc++ 12.
struct FrontToBack {
  // Only refers to the list, which must outlive the loop.
  std::vector<Placed>& backToFront;
  auto begin() const { return backToFront.rbegin(); }
  auto end() const { return backToFront.rend(); }
};

// Each caller gets the same buffer, so a result must not be used after another walk. Targets()
// therefore searches its own list and does not call HitTest.
std::vector<Placed>& WalkForPointer() {
  std::vector<Placed>& candidates = Candidates::Get().backToFront;
  WalkStage(WalkFor::Pointer, candidates);
  return candidates;
}

// With `usableOnly`, a Control that is not usable adds nothing. TakesHits passes false, so such a
// control still stops the pointer from reaching what lies behind it, while Targets() passes true
// and does not offer it.
Handlers HandlersOf(const Object& object, bool usableOnly) {
  Handlers kinds;
  for (const auto& component : object.Components()) {
    const Control* control = usableOnly ? dynamic_cast<Control*>(component.get()) : nullptr;
    if (control && !control->IsUsable()) continue;
    kinds.press |= AsHandler<PressHandler>(*component) != nullptr;
    kinds.click |= AsHandler<ClickHandler>(*component) != nullptr;
    kinds.drag |= AsHandler<DragHandler>(*component) != nullptr;
    kinds.hover |= AsHandler<HoverHandler>(*component) != nullptr;
    kinds.drop |= AsHandler<DropHandler>(*component) != nullptr;
    kinds.wheel |= AsHandler<WheelHandler>(*component) != nullptr;
  }
  return kinds;
}

bool TakesHits(const Object& object) {
  const Graphic* graphic = object.visuals.graphic.Get();
  return (graphic && graphic->IsEnabled() && graphic->blocksPointer) || HandlersOf(object, false).Any();
}

bool Covers(const Placed& placed, Vec2 stage) {
  const Rect area = placed.object->HitRect();
  // Contains() counts the edges, so without the size test an empty rectangle could still be hit at
  // its corner. The clip is in stage units, but the hit rectangle is in the object's own, hence
  // Unapply.
  return area.width > 0 && area.height > 0 && placed.clip.Contains(stage) &&
         area.Contains(placed.toStage.Unapply(stage));
}

/// Whether a notice of the most telling of its kinds gets from `hit` to the target.
bool Reaches(const ObjectRef& hit, const InputTarget& target) {
  // The first kind present decides alone: for a target with both click and drag handlers, only the
  // receiver of the click is compared. Targets() has already dropped those with no kind, so what
  // is left at the end is the wheel.
  const Handlers& kinds = target.handlers;
  return target.object == (kinds.click   ? ReceiverOf<ClickHandler>(hit)
                           : kinds.drag  ? ReceiverOf<DragHandler>(hit)
                           : kinds.press ? ReceiverOf<PressHandler>(hit)
                           : kinds.drop  ? ReceiverOf<DropHandler>(hit)
                           : kinds.hover ? ReceiverOf<HoverHandler>(hit)
                                         : ReceiverOf<WheelHandler>(hit));
}

/// Tries a grid over the target's bounds, from the middle outwards.
std::optional<Vec2> ReachablePoint(const InputTarget& target, const std::vector<Placed>& hittable) {
  constexpr float kShares[] = {0.5F, 0.35F, 0.65F, 0.2F, 0.8F, 0.05F, 0.95F};
  // The whole middle row is tried before any other. Over bounds from 0 to 100, the first points
  // are (50, 50), (35, 50) and (65, 50).
  for (const float y : kShares) {
    for (const float x : kShares) {
      const Vec2 point = target.bounds.Min() + target.bounds.Size() * Vec2{x, y};
      const auto top =
          std::find_if(hittable.rbegin(), hittable.rend(), [&](const Placed& p) { return Covers(p, point); });
      // Only the frontmost object at the point counts; if its notices go elsewhere, the next point
      // is tried.
      if (top != hittable.rend() && Reaches(top->object, target)) return point;
    }
  }
  return std::nullopt;
}

}  // namespace

ObjectRef HitTest(Vec2 stage, const ObjectRef& ignored) {
  for (const Placed& placed : FrontToBack{WalkForPointer()}) {
    // The cheap geometric test comes first, as TakesHits may have to cast every component.
    if (Covers(placed, stage) && TakesHits(*placed.object) && !IsWithin(placed.object, ignored)) return placed.object;
  }
  return {};
}

bool TakesInput(const Object& object) { return std::ranges::count(WalkForPointer(), &object, &Placed::object) > 0; }

// Pixels count from the bottom left, stage units from the middle of the screen: at 1000 by 800
// with 2 pixels per unit, pixel (700, 400) becomes (100, 0).
Vec2 PixelToStage(Vec2 pixel) { return (pixel - Screen::Size() / 2.F) / Screen::PixelsPerStageUnit(); }

bool IsWithin(const ObjectRef& object, const ObjectRef& ancestor) {
  // Both are tested first because `->` and `*` throw on an empty or dead reference.
  return object && ancestor && (object == ancestor || object->IsInside(*ancestor));
}

ObjectRef Input::ObjectAt(Vec2 pixel) { return HitTest(PixelToStage(pixel)); }

std::vector<InputTarget> Input::Targets() {
  std::vector<Placed>& hittable = WalkForPointer();
  // What takes no hits cannot cover a target either, so it leaves the list before any point is
  // tried.
  std::erase_if(hittable, [](const Placed& placed) { return !TakesHits(*placed.object); });

  std::vector<InputTarget> targets;
  for (const Placed& placed : FrontToBack{hittable}) {
    // A handler without a size of its own is reached through the descendants that are hit for it.
    for (const Placed& surface : FrontToBack{hittable}) {
      const bool own = placed.object->HitRect().width > 0 && placed.object->HitRect().height > 0;
      // An object with a size is tried only at its own place; one without, at each surface in its
      // subtree, front to back.
      if (own ? &surface != &placed : !IsWithin(surface.object, placed.object)) continue;
      InputTarget target{placed.object,
                         HandlersOf(*placed.object, true),
                         Intersection(surface.clip, surface.toStage.Bounds(surface.object->HitRect())),
                         {}};
      if (!target.handlers.Any() || target.bounds.width <= 0) continue;
      if (const std::optional<Vec2> point = ReachablePoint(target, hittable)) {
        target.point = *point;
        targets.push_back(std::move(target));
        // One reachable surface is enough, so a placed object gives at most one target; without
        // any, it gives none.
        break;
      }
    }
  }
  return targets;
}

}  // namespace engine

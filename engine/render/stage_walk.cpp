/*
 * Flattens the active tree into one list, back to front, for drawing or for hit tests. WalkStage
 * starts a Walker at the stage, and each Visit changes its own copy of the parent's Placed, so
 * that nothing gathered in one subtree leaks into a sibling. Squash keeps short size easings in
 * run state, and only the drawing walk applies them.
 */
#include "engine/render/stage_walk.h"

#include <algorithm>

#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

struct Squashed {
  static constexpr float kSeconds = 0.08F;

  // Runs on real time and stays at `to` once the time is up. From 1 to 0.9, 0.04 s after the
  // start, it gives 0.95.
  float Scale() const { return Lerp(from, to, Clamp01(static_cast<float>(Time::RealNow() - start) / kSeconds)); }

  ObjectRef object;
  float from, to;
  double start;
};

struct Squashes : RunState<Squashes> {
  std::vector<Squashed> all;
};

class Walker {
 public:
  Walker(WalkFor purpose, std::vector<Placed>& out) : drawing(purpose == WalkFor::Drawing), out(out) {}

  void VisitChildren(const Placed& parent) {
    for (const auto& child : parent.object->ChildNodes()) {
      if (child->IsActiveInHierarchy() && !child->IsOutOfSight()) Visit(*child, parent);
    }
  }

 private:
  void Visit(Object& object, Placed placed) {
    placed.object = &object;
    placed.toStage = placed.toStage * object.LocalToParent();
    // A transform without an inverse would pass on to all descendants, so the whole subtree is
    // left out.
    if (!placed.toStage.IsInvertible()) return;
    if (drawing) ApplySquash(placed);

    const Object::Visuals& visuals = object.visuals;
    if (const Canvas* canvas = visuals.canvas.Get()) {
      if (!canvas->IsEnabled()) return;
      placed.order = canvas->sortingOrder;
      // A canvas starts afresh from the view, so the clips of its ancestors do not cut what lies
      // under it; their alpha still counts.
      placed.clip = view;
      placed.clipped = false;
    }
    if (const CanvasGroup* group = visuals.group.Get(); group && group->IsEnabled()) {
      placed.alpha *= group->Alpha();
      // A fully transparent group is not drawn, yet it still takes the pointer unless
      // blocksRaycasts is off.
      if (drawing ? placed.alpha <= 0 : !group->blocksRaycasts) return;
    }
    if (const Clip* clip = visuals.clip.Get(); clip && clip->IsEnabled()) {
      placed.clip = Intersection(placed.clip, placed.toStage.Bounds(object.LocalRect()));
      placed.clipped = true;
    }

    const Graphic* graphic = visuals.graphic.Get();
    const bool wanted = drawing ? graphic && graphic->IsEnabled() : !object.Components().empty();
    // With nothing left of the clip the object is not listed, but its children are visited, as a
    // canvas among them resets the clip.
    if (wanted && placed.clip.width > 0 && placed.clip.height > 0) {
      placed.sequence = static_cast<int>(out.size());
      out.push_back(placed);
    }
    VisitChildren(placed);
  }

  void ApplySquash(Placed& placed) const {
    for (const Squashed& squashed : squashes) {
      if (squashed.object.Get() != placed.object) continue;
      const float scale = squashed.Scale();
      // Scales about the centre of the rectangle. With the centre at x = 10 and a scale of 0.9 the
      // shift is 1, and 9 + 1 leaves the centre at 10.
      placed.toStage =
          placed.toStage * Affine{{scale, 0}, {0, scale}, placed.object->LocalRect().Centre() * (1 - scale)};
    }
  }

  const bool drawing;
  std::vector<Placed>& out;
  const Rect view = Rect::Around({0, 0}, Screen::ViewSize());
  const std::vector<Squashed>& squashes = Squashes::Get().all;
};

}  // namespace

void WalkStage(WalkFor purpose, std::vector<Placed>& out) {
  out.clear();
  Walker(purpose, out).VisitChildren({&Object::Stage(), {}, Rect::Around({0, 0}, Screen::ViewSize()), 1, false, 0, 0});

  // With the sequence in the key there is no need for a stable sort, which would allocate.
  const auto behind = [](const Placed& a, const Placed& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  };
  if (!std::is_sorted(out.begin(), out.end(), behind)) std::sort(out.begin(), out.end(), behind);
}

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min{std::max(a.x, b.x), std::max(a.y, b.y)};
  const Vec2 max{std::min(a.Max().x, b.Max().x), std::min(a.Max().y, b.Max().y)};
  return max.x > min.x && max.y > min.y ? Rect::Between(min, max) : Rect{min.x, min.y, 0, 0};
}

void Squash(const ObjectRef& object, float scale) {
  std::vector<Squashed>& all = Squashes::Get().all;
  // An entry that has eased back to 1 no longer changes anything. One that rests at another scale
  // must stay, as it still shapes the drawing.
  std::erase_if(all, [](const Squashed& s) { return !s.object || (s.to == 1 && s.Scale() == 1); });
  for (Squashed& squashed : all) {
    if (squashed.object == object) {
      // Starts from the scale shown at this moment, so that a change halfway through an easing
      // does not jump.
      squashed = {object, squashed.Scale(), scale, Time::RealNow()};
      return;
    }
  }
  if (scale != 1) all.push_back({object, 1, scale, Time::RealNow()});
}

}  // namespace engine

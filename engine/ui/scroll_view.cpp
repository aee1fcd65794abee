/*
 * Scrolls a content object behind a window by changing its anchored position. Drags, the wheel,
 * the bars and the position setters write that position directly, and ContentTravel tells each of
 * them how far it may go. At the end of the frame OnLateFrame lets free content coast or spring
 * back, or measures the speed of a drag, then brings the bars and the culling up to date and
 * reports a move. Comparing with lastPosition there catches moves from whatever source.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/content/schema.h"
#include "engine/core/time.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float kRestSpeed = 4;
constexpr float kNegligible = 0.01F;
/// How much of a finger's first pull beyond an end the content follows.
constexpr float kGive = 0.55F;
/// Of the critically damped spring that brings it back, in radians a second.
constexpr float kSpringRate = 18;

/// How far the content goes beyond an end for a pull: ever less, and never a whole window.
float Stretch(float pull, float window) {
  // A pull of 100 in a window of 500 moves the content by about 49.5. The small term keeps an
  // empty window without a pull from dividing zero by zero.
  return pull * kGive * window / (std::abs(pull) * kGive + window + kNegligible);
}

/// The inverse of Stretch.
float PullFor(float stretch, float window) {
  // The lower limit keeps the divisor positive when the content is already a whole window or more
  // beyond its end.
  return stretch * window / (kGive * std::max(window - std::abs(stretch), 1.F));
}

const Object& ParentOf(const Object& object) { return object.Parent() ? *object.Parent() : Object::Stage(); }

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
  schema.Required(MEMBER(content))
      .Optional(MEMBER(viewport), MEMBER(horizontal), MEMBER(vertical), MEMBER(ends), MEMBER(wheelStep),
                MEMBER(cullsContent))
      .Optional(MEMBER(inertia), MEMBER(decelerationRate), MEMBER(velocity))
      .Optional(MEMBER(horizontalBar), MEMBER(verticalBar), MEMBER(OnScrolled))
      .Methods(MEMBER(SetHorizontalPosition), MEMBER(SetVerticalPosition), MEMBER(StopMovement));
}

// Gives the range of the anchored position. At max the lower or left edges of content and window
// meet, at min the upper or right ones. A window from 0 to 100 and content from 0 to 300 at
// position 0 give a max of 0 and a min of -200.
ScrollView::Travel ScrollView::ContentTravel() const {
  const Vec2 position = content->AnchoredPosition();
  const Object& frame = viewport ? *viewport : *Owner();
  const Object& holder = ParentOf(*content);

  Rect window = frame.LocalRect();
  // The position counts in units of the content's parent. If that is not the window itself, the
  // window has to be converted through world space; where this is impossible, the range collapses
  // to the present position.
  if (&holder != &frame) {
    const Affine toWorld = holder.LocalToWorld();
    if (!toWorld.IsInvertible()) return {position, position, frame.Size()};
    window = Rect::Between(toWorld.Unapply(frame.WorldBounds().Min()), toWorld.Unapply(frame.WorldBounds().Max()));
  }

  const Rect bounds = content->LocalToParent().Bounds(content->LocalRect());
  Travel travel{position + window.Max() - bounds.Max(), position + window.Min() - bounds.Min(), window.Size()};
  for (const int axis : {0, 1}) {
    // Content that fits rests on the side of its pivot.
    if (travel.max[axis] - travel.min[axis] > kNegligible) continue;
    // Content of 60 in a window of 100 has a max of 0 and a min of 40. A pivot of 0 picks 0, the
    // left or bottom side, and a pivot of 1 picks 40, the opposite one.
    travel.min[axis] = travel.max[axis] = Lerp(travel.max[axis], travel.min[axis], content->Pivot()[axis]);
  }
  return travel;
}

// Runs from 0 at max to 1 at min, so vertically 1 is the top. With a range from -200 to 0,
// position -50 gives 0.25. Content pulled beyond an end gives values outside 0..1, and content
// that fits gives 0.
Vec2 ScrollView::NormalizedPosition() const {
  Vec2 normalized{0, 0};
  if (!content) return normalized;
  const Travel travel = ContentTravel();
  for (const int axis : {0, 1}) {
    const float length = travel.max[axis] - travel.min[axis];
    const float gone = travel.max[axis] - content->AnchoredPosition()[axis];
    // Callers compare with the ends, which rounding must not miss.
    if (length <= 0 || std::abs(gone) < kNegligible) continue;
    normalized[axis] = std::abs(gone - length) < kNegligible ? 1 : gone / length;
  }
  return normalized;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  SetAxisPosition(0, position.x);
  SetAxisPosition(1, position.y);
}

void ScrollView::SetHorizontalPosition(float position) { SetAxisPosition(0, position); }

void ScrollView::SetVerticalPosition(float position) { SetAxisPosition(1, position); }

void ScrollView::SetAxisPosition(int axis, float position) {
  if (!content) return;
  const Travel travel = ContentTravel();
  Vec2 anchored = content->AnchoredPosition();
  anchored[axis] = Lerp(travel.max[axis], travel.min[axis], position);
  content->SetAnchoredPosition(anchored);
  // Otherwise Coast would carry the content on from the new place. The other axis keeps its speed.
  velocity[axis] = 0;
}

void ScrollView::OnEnabled() {
  // Keeps the first frame from reporting a move that happened while the view was off.
  if (content) lastPosition = content->AnchoredPosition();
}

void ScrollView::OnDisabled() {
  // Culling stops with the view, so children hidden by it would stay hidden.
  if (content) ShowAll();
  dragging = false;
  StopMovement();
  // Once these are empty, UpdateBar subscribes again when the view next runs.
  horizontalBarMoved = {};
  verticalBarMoved = {};
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  if (!content) return;
  dragging = true;
  StopMovement();
  const Travel travel = ContentTravel();
  dragPosition = content->AnchoredPosition();
  for (const int axis : {0, 1}) {
    const float inside = std::clamp(dragPosition[axis], travel.min[axis], travel.max[axis]);
    // dragPosition is where the content would be without resistance. Undoing the stretch of
    // content caught beyond an end keeps it from jumping on the first OnDrag.
    dragPosition[axis] = inside + PullFor(dragPosition[axis] - inside, travel.window[axis]);
  }
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging || !content) return;
  const Affine toWorld = ParentOf(*content).LocalToWorld();
  if (!toWorld.IsInvertible()) return;
  // Both ends of the movement are converted and subtracted, which leaves the distance in the
  // parent's units whatever its scale or place.
  dragPosition +=
      toWorld.Unapply(Screen::ToWorld(event.position)) - toWorld.Unapply(Screen::ToWorld(event.position - event.delta));

  const Travel travel = ContentTravel();
  Vec2 position = content->AnchoredPosition();
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    const float inside = std::clamp(dragPosition[axis], travel.min[axis], travel.max[axis]);
    // Forgetting the excess pull lets the content follow at once when the finger turns back.
    // Elastic ends keep it, so that Stretch sees the whole pull.
    if (ends == ScrollEnds::Clamped) dragPosition[axis] = inside;
    position[axis] = inside + Stretch(dragPosition[axis] - inside, travel.window[axis]);
  }
  content->SetAnchoredPosition(position);
}

void ScrollView::OnWheel(Vec2 notches) {
  // A notch of (0, -1) becomes (1, -1), which moves a horizontal view along just as it moves a
  // vertical one.
  if (!content || dragging) return;
  // Most wheels turn one way only, so a view with one axis takes either.
  if (horizontal != vertical) notches = Vec2{1, -1} * (notches.x - notches.y);
  const Travel travel = ContentTravel();
  Vec2 position = content->AnchoredPosition();
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    position[axis] = std::clamp(position[axis] - notches[axis] * wheelStep, travel.min[axis], travel.max[axis]);
  }
  content->SetAnchoredPosition(position);
  StopMovement();
}

void ScrollView::OnLateFrame() {
  if (!content) return;
  if (!dragging) {
    Coast();
  } else if (inertia) {
    // Smoothed, because a finger does not report in every frame.
    velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition) / Time::RealDelta(), 0.3F);
  }

  const bool moved = content->AnchoredPosition() != lastPosition;
  lastPosition = content->AnchoredPosition();
  UpdateBar(0, horizontalBar, horizontalBarMoved);
  UpdateBar(1, verticalBar, verticalBarMoved);
  if (cullsContent) {
    Cull();
  } else {
    // Repeated each frame, so that switching cullsContent off brings hidden children back.
    ShowAll();
  }
  // Last, so that listeners find the bars and the culling up to date.
  if (moved) OnScrolled.Invoke();
}

void ScrollView::Cull() {
  // In world units: the stage's view and, with a Clip, the window.
  const Rect stage = Rect::Around({0, 0}, Screen::ViewSize() / kStageUnitsPerWorldUnit);
  const Object& frame = viewport ? *viewport : *Owner();
  const Clip* clip = frame.visuals.clip.Get();
  // Without an enabled Clip the content also shows outside the window, so the window must not
  // decide what is hidden.
  const bool clipped = clip && clip->IsEnabled();
  const Rect window = frame.WorldBounds();
  const Affine toWorld = content->LocalToWorld();
  for (const auto& child : content->ChildNodes()) {
    // As large again, for what reaches beyond the child's rectangle and for the next frame's scrolling.
    const Rect bounds = (toWorld * child->LocalToParent()).Bounds(child->LocalRect());
    const Rect room = Rect::Around(bounds.Centre(), bounds.Size() * 2.F);
    child->SetOutOfSight(!room.Overlaps(stage) || (clipped && !room.Overlaps(window)));
  }
}

// Needs content; both callers check it first.
void ScrollView::ShowAll() {
  for (const auto& child : content->ChildNodes()) child->SetOutOfSight(false);
}

void ScrollView::Coast() {
  constexpr float dt = Time::RealDelta();
  const Travel travel = ContentTravel();
  Vec2 position = content->AnchoredPosition();
  for (const int axis : {0, 1}) {
    float &place = position[axis], &speed = velocity[axis];
    if (!Scrolls(axis)) {
      speed = 0;
      continue;
    }
    const float inside = std::clamp(place, travel.min[axis], travel.max[axis]);
    const float beyond = place - inside;
    if (ends == ScrollEnds::Elastic && std::abs(beyond) > kNegligible) {
      // The exact solution for a critically damped spring, so even a long step stays stable. From
      // rest at 100 beyond the end, a dt of 1/60 gives a push of 30 and a decay of 0.74, which
      // leaves about 96.
      const float decay = std::exp(-kSpringRate * dt), push = (speed + kSpringRate * beyond) * dt;
      place = inside + (beyond + push) * decay;
      speed = (speed - kSpringRate * push) * decay;
      // The spring only ever approaches the end, so the last bit is cut off once both distance and
      // speed are small.
      if (std::abs(place - inside) > 0.1F || std::abs(speed) > kRestSpeed) continue;
      place = inside;
      speed = 0;
    } else {
      // decelerationRate is the share of speed left after one second: at 0.1, a speed of 1000
      // falls to 100.
      speed = inertia && std::abs(speed) > kRestSpeed ? speed * std::pow(decelerationRate, dt) : 0;
      place += speed * dt;
      const float stopped = std::clamp(place, travel.min[axis], travel.max[axis]);
      // Elastic content may run past the end here; the spring branch takes over in the next frame.
      if (ends == ScrollEnds::Elastic || std::abs(stopped - place) <= kNegligible) continue;
      place = stopped;
      speed = 0;
    }
  }
  if (position != content->AnchoredPosition()) content->SetAnchoredPosition(position);
}

void ScrollView::UpdateBar(int axis, const Ref<ScrollBar>& bar, Subscription& barMoved) {
  if (!bar || !content) return;
  if (!barMoved) {
    barMoved = bar->OnValueChanged.Subscribe([this, axis](float value) {
      // The bar also reports the values that it gets from here.
      if (value != Clamp01(NormalizedPosition()[axis])) SetAxisPosition(axis, value);
    });
  }
  const Travel travel = ContentTravel();
  // The visible share of the content: a window of 100 with 200 to travel gives a third, and
  // content that fits gives 1.
  const float size = Clamp01(travel.window[axis] / (travel.window[axis] + travel.max[axis] - travel.min[axis]));
  if (std::abs(size - bar->HandleSize()) > 1e-4F) bar->SetHandleSize(size);
  const float value = Clamp01(NormalizedPosition()[axis]);
  if (std::abs(value - bar->Value()) > 1e-5F) bar->SetValue(value);
}

}  // namespace engine

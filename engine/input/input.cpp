#include "engine/input/input.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/input/handlers.h"
#include "engine/input/hit_test.h"
#include "engine/scene/screen.h"

namespace engine {
namespace {

// In stage units.
constexpr float kDragThreshold = 4;
/// Where a drag would cost a click, a finger may wobble this far first.
constexpr float kWobble = 22;
/// How far beside its object a click may end.
constexpr float kClickMargin = 36;

/// Calls every running `Handler` of the object.
template <class Handler, class Method, class Value>
void Notify(const ObjectRef object, Method method, const Value value) {
  if (!object) return;
  // A handler may add and remove components, or destroy the object.
  std::vector<Ref<Component>> handlers;
  for (const auto& component : object->Components()) {
    if (AsHandler<Handler>(*component)) handlers.emplace_back(component.get());
  }
  for (const Ref<Component>& component : handlers) {
    if (Handler* handler = component ? AsHandler<Handler>(*component) : nullptr) {
      Guarded([&] { (handler->*method)(value); });
    }
  }
}

/// Turns the touches of all fingers into the notices of one pointer.
class Pointer {
 public:
  void BeginFrame() { ForgetInactive(); }

  void Handle(const Touch& touch) {
    ForgetInactive();
    if (touch.phase == TouchPhase::Down) return Land(touch);

    const bool lifts = touch.phase != TouchPhase::Move;
    if (std::ranges::count(resting, touch.finger) > 0) {
      if (lifts) std::erase(resting, touch.finger);
    } else if (owner == touch.finger) {
      if (touch.phase != TouchPhase::Cancel) MoveTo(touch.position);
      if (lifts) Release(touch.phase == TouchPhase::Up);
    } else if (!owner && !lifts) {
      MoveTo(touch.position);
    }
  }

  void Interrupt() {
    resting.clear();
    if (owner) Release(false);
    Hover({});
  }

  Vec2 position{0, 0};
  std::optional<int64_t> owner;  ///< The finger that is down.
  ObjectRef dragged;

 private:
  /// Who hears of a press, settled when it begins.
  struct Receivers {
    static Receivers Of(const ObjectRef& hit) {
      return {hit, ReceiverOf<PressHandler>(hit), ReceiverOf<ClickHandler>(hit), ReceiverOf<DragHandler>(hit)};
    }
    bool Any() const { return press || click || drag; }

    ObjectRef hit, press, click, drag;
  };

  PointerEvent Notice(Vec2 delta = {0, 0}) const { return {position, delta, pressPosition, dragged}; }
  ObjectRef Hit() const { return HitTest(PixelToStage(position), dragged); }

  void ForgetInactive() {
    for (ObjectRef* object : {&held.press, &held.click, &held.drag, &dragged, &hovered}) {
      if (*object && !(*object)->IsActiveInHierarchy()) *object = {};
    }
  }

  void Land(const Touch& touch) {
    std::erase(resting, touch.finger);
    if (owner && owner != touch.finger) {
      // A palm that came down first, on nothing, must not lock out the finger that plays.
      const bool takesOver = !ownerHolds && Receivers::Of(HitTest(PixelToStage(touch.position))).Any();
      resting.push_back(takesOver ? *owner : touch.finger);
      if (!takesOver) return;
    }
    if (owner) Release(false);

    owner = touch.finger;
    position = pressPosition = dragPosition = touch.position;
    held = Receivers::Of(Hit());
    ownerHolds = held.Any();
    Hover(held.hit);
    Notify<PressHandler>(held.press, &PressHandler::OnPointerDown, Notice());
  }

  void MoveTo(Vec2 pixel) {
    if (pixel == position) return;
    position = pixel;
    if (held.drag && PulledAway()) BeginDrag();
    if (dragged) {
      Notify<DragHandler>(dragged, &DragHandler::OnDrag, Notice(position - dragPosition));
      dragPosition = position;
    }
    Hover(Hit());
  }

  bool PulledAway() const {
    const float threshold = IsWithin(held.click, held.drag) ? kWobble : kDragThreshold;
    return Distance2D(position, pressPosition) >= threshold * Screen::PixelsPerStageUnit();
  }

  void BeginDrag() {
    const ObjectRef target = std::exchange(held.drag, {});
    if (!TakesInput(*target)) return;
    held.click = {};
    if (held.press != target && IsWithin(held.press, target)) EndPress();
    dragged = target;
    Notify<DragHandler>(dragged, &DragHandler::OnBeginDrag, Notice());
  }

  void EndPress() { Notify<PressHandler>(std::exchange(held.press, {}), &PressHandler::OnPointerUp, Notice()); }

  /// A release that is not `meant` gives no click and no drop.
  void Release(bool meant) {
    owner.reset();
    const ObjectRef hit = meant && (held.click || dragged) ? Hit() : ObjectRef{};
    const bool clicks = meant && held.click && (ReceiverOf<ClickHandler>(hit) == held.click || EndsBesideClick());
    if (meant && dragged) Hover(hit);

    EndPress();
    if (clicks) Notify<ClickHandler>(held.click, &ClickHandler::OnPointerClick, Notice());
    if (dragged) Notify<DropHandler>(ReceiverOf<DropHandler>(hit), &DropHandler::OnDrop, Notice());
    Notify<DragHandler>(dragged, &DragHandler::OnEndDrag, Notice());
    held = {};
    dragged = {};
    Hover({});
  }

  /// Near what was pressed, at a place where that can still be hit.
  bool EndsBesideClick() const {
    if (!held.hit) return false;
    const Rect world = held.hit->LocalToWorld().Bounds(held.hit->HitRect());
    const Vec2 centre = world.Centre() * kStageUnitsPerWorldUnit;
    const Vec2 reach = world.Size() * (kStageUnitsPerWorldUnit * 0.49F);
    const Vec2 end = PixelToStage(position);
    const Vec2 nearest =
        centre + Vec2{std::clamp(end.x - centre.x, -reach.x, reach.x), std::clamp(end.y - centre.y, -reach.y, reach.y)};
    return Distance2D(end, nearest) <= kClickMargin && ReceiverOf<ClickHandler>(HitTest(nearest)) == held.click;
  }

  void Hover(const ObjectRef& hit) {
    const ObjectRef now = ReceiverOf<HoverHandler>(hit);
    if (now == hovered) return;
    Notify<HoverHandler>(std::exchange(hovered, now), &HoverHandler::OnPointerExit, Notice());
    Notify<HoverHandler>(now, &HoverHandler::OnPointerEnter, Notice());
  }

  std::vector<int64_t> resting;  ///< Fingers that are down and do nothing.
  Receivers held;                ///< `drag` is emptied when the drag begins.
  bool ownerHolds = false;
  ObjectRef hovered;
  Vec2 pressPosition{0, 0}, dragPosition{0, 0};
};

struct Devices : RunState<Devices> {
  Pointer pointer;
  bool backPressed = false;

  std::vector<Touch> queuedTouches;
  Vec2 queuedWheel{0, 0};
  bool queuedBack = false;

  /// Oldest first; dead ones are dropped as they are met.
  std::vector<Ref<const BackClaim>> backClaims;
  /// Who held the key when it was delivered: closing a layer in that frame must not pass it on.
  std::optional<Ref<const BackClaim>> backOwner;

  std::optional<Ref<const BackClaim>> NewestClaim() {
    while (!backClaims.empty() && !backClaims.back()) backClaims.pop_back();
    if (backClaims.empty()) return std::nullopt;
    return backClaims.back();
  }
};

}  // namespace

Vec2 Input::PointerPosition() { return Devices::Get().pointer.position; }
bool Input::IsPointerDown() { return Devices::Get().pointer.owner.has_value(); }
bool Input::BackPressed() { return Devices::Get().backPressed && !Devices::Get().backOwner; }
ObjectRef Input::Dragged() { return Devices::Get().pointer.dragged; }

BackClaim::BackClaim() { Devices::Get().backClaims.emplace_back(this); }

bool BackClaim::Pressed() const {
  const Devices& devices = Devices::Get();
  return devices.backPressed && devices.backOwner && devices.backOwner->Get() == this;
}

void Input::Feed(const Touch& touch) {
  // A finger's moves within one frame count as one, so that a drag hears as much from any device.
  std::vector<Touch>& queue = Devices::Get().queuedTouches;
  const auto last =
      std::find_if(queue.rbegin(), queue.rend(), [&](const Touch& t) { return t.finger == touch.finger; });
  if (touch.phase == TouchPhase::Move && last != queue.rend() && last->phase == TouchPhase::Move) {
    *last = touch;
  } else {
    queue.push_back(touch);
  }
}

void Input::FeedWheel(Vec2 notches) { Devices::Get().queuedWheel += notches; }

void Input::FeedBack() { Devices::Get().queuedBack = true; }

void Input::Deliver() {
  Devices& devices = Devices::Get();
  devices.backPressed = std::exchange(devices.queuedBack, false);
  devices.backOwner = devices.NewestClaim();
  devices.pointer.BeginFrame();
  for (const Touch& touch : std::exchange(devices.queuedTouches, {})) devices.pointer.Handle(touch);

  if (const Vec2 notches = std::exchange(devices.queuedWheel, {0, 0}); notches != Vec2{0, 0}) {
    Notify<WheelHandler>(ReceiverOf<WheelHandler>(ObjectAt(PointerPosition())), &WheelHandler::OnWheel, notches);
  }
}

void Input::Interrupt() {
  Devices::Get().queuedTouches.clear();
  Devices::Get().pointer.Interrupt();
}

}  // namespace engine

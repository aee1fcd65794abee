/*
 * Turns pointer positions into values and values into anchors, for a slider over a numeric range
 * and a scroll bar over 0..1. A press or drag is measured by ShareAt as a share of the track,
 * converted to a value and passed to SetValue. The quiet setter clamps and stores it and places
 * the parts, and listeners are called only if the stored value changed. Measuring and placing both
 * go through Oriented, so the code between them counts along the direction.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <optional>

#include "engine/content/schema.h"
#include "engine/scene/screen.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

int AxisOf(Direction direction) {
  return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

/// Leads from a share along the direction to one along its axis, and back.
float Oriented(Direction direction, float share) {
  // Its own inverse: from right to left, 0.3 becomes 0.7, and 0.7 becomes 0.3 again.
  return direction == Direction::RightToLeft || direction == Direction::TopToBottom ? 1 - share : share;
}

/// How far along the track the pointer is; nothing when the track has no extent.
std::optional<float> ShareAt(Vec2 pixel, const Control& control, const ObjectRef& handle, Direction direction) {
  const ObjectRef track = handle && handle->Parent() ? handle->Parent() : control.Owner();
  const int axis = AxisOf(direction);
  const Affine toWorld = track->LocalToWorld();
  if (!toWorld.IsInvertible() || track->Size()[axis] <= 0) return std::nullopt;
  // In the track's own units, so its scale and rotation drop out. A pointer beyond the track gives
  // a share outside 0..1, which is clamped later.
  const Vec2 fromCorner = toWorld.Unapply(Screen::ToWorld(pixel)) - track->LocalRect().Min();
  return Oriented(direction, fromCorner[axis] / track->Size()[axis]);
}

/// Anchors `part` from one share of its parent to another, where it is `extra` longer. The other axis stays as it is.
void Span(Object& part, Direction direction, float from, float to, float extra = 0) {
  const int axis = AxisOf(direction);
  Vec2 min = part.AnchorMin(), max = part.AnchorMax(), position = part.AnchoredPosition(), delta = part.SizeDelta();
  // A reversed direction swaps the ends: 0 to 0.3 from right to left gives 1 and 0.7, which have
  // to be put back in order.
  min[axis] = std::min(Oriented(direction, from), Oriented(direction, to));
  max[axis] = std::max(Oriented(direction, from), Oriented(direction, to));
  position[axis] = 0;
  delta[axis] = extra;
  part.SetAnchors(min, max);
  part.SetSizeDelta(delta);
  part.SetAnchoredPosition(position);
}

}  // namespace

void Slider::Describe(Schema<Slider>& schema) {
  Control::Describe(schema);
  schema.Optional(MEMBER(value), MEMBER(minValue), MEMBER(maxValue), MEMBER(wholeNumbers), MEMBER(direction))
      .Optional(MEMBER(fill), MEMBER(handle), MEMBER(OnValueChanged))
      .Methods(MEMBER(SetValue));
}

void Slider::SetValue(float newValue) {
  const float before = value;
  SetValueWithoutNotify(newValue);
  if (value != before) OnValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
  // Rounding comes first, so that the range has the last word.
  value = std::max(minValue, std::min(wholeNumbers ? std::round(newValue) : newValue, maxValue));
  const float share = Normalized();
  if (const Ref<Image> image = fill ? fill->Get<Image>() : nullptr; image && image->fill != Fill::None) {
    image->fillAmount = share;
  } else if (fill) {
    Span(*fill, direction, 0, share);
  }
  // Both anchors meet at one point, so the handle's length comes from its size delta alone and is
  // handed back unchanged.
  if (handle) Span(*handle, direction, share, share, handle->SizeDelta()[AxisOf(direction)]);
}

float Slider::Normalized() const {
  // An empty range gives 0 instead of a division by zero.
  return maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0;
}

void Slider::OnDrag(const PointerEvent& event) {
  const std::optional<float> share = ShareAt(event.position, *this, handle, direction);
  if (share && IsUsable()) SetValue(Lerp(minValue, maxValue, Clamp01(*share)));
}

void ScrollBar::Describe(Schema<ScrollBar>& schema) {
  Control::Describe(schema);
  schema.Optional(MEMBER(value), MEMBER(size), MEMBER(direction), MEMBER(handle), MEMBER(OnValueChanged))
      .Methods(MEMBER(SetValue));
}

void ScrollBar::SetValue(float newValue) {
  const float before = value;
  SetValueWithoutNotify(newValue);
  if (value != before) OnValueChanged.Invoke(value);
}

void ScrollBar::SetValueWithoutNotify(float newValue) {
  value = Clamp01(newValue);
  // The handle's start has only 1 - size of the track to travel: at value 0.5 and size 0.2 it
  // covers 0.4 to 0.6.
  if (handle) Span(*handle, direction, value * (1 - size), value * (1 - size) + size);
}

void ScrollBar::SetHandleSize(float share) {
  // The value stays and no event is raised; only the handle is anchored anew.
  size = Clamp01(share);
  SetValueWithoutNotify(value);
}

void ScrollBar::OnPointerDown(const PointerEvent& event) {
  // A finger on the handle holds it where it touched; anywhere else the handle comes to the finger.
  const float middle = value * (1 - size) + size / 2;
  // A track without extent gives a grip of 0, which counts as a touch on the handle, so nothing
  // moves.
  grip = ShareAt(event.position, *this, handle, direction).value_or(middle) - middle;
  if (std::abs(grip) <= size / 2) return;
  grip = 0;
  OnDrag(event);
}

void ScrollBar::OnDrag(const PointerEvent& event) {
  const std::optional<float> share = ShareAt(event.position, *this, handle, direction);
  // Undoes the handle's placing: at size 0.2 and grip 0.05, a finger at 0.75 puts its start at 0.6
  // and the value at 0.6 / 0.8 = 0.75. A handle that fills the track cannot move, and its size
  // would make the divisor 0.
  if (share && size < 1 && IsUsable()) SetValue((*share - grip - size / 2) / (1 - size));
}

}  // namespace engine

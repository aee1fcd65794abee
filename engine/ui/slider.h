// Controls that hold a number: a handle that is dragged along a track.
#pragma once

#include "engine/core/enum_names.h"
#include "engine/ui/button.h"

namespace engine {

/// The way in which the value grows.
enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
ENUM_NAMES(Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

/// With `interactable` off it is a progress bar.
class Slider : public Control, public PressHandler, public DragHandler {
 public:
  static void Describe(Schema<Slider>& schema);

  float Value() const { return value; }
  /// Kept within the range. Raises OnValueChanged when that is a change.
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);
  /// The value as a share of the range.
  float Normalized() const;

  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  /// Optional. An image with a fill gets the share as its amount; anything else is anchored over that share of its
  /// parent.
  ObjectRef fill;
  /// Optional; anchored at that share of its parent, which is the track.
  ObjectRef handle;
  SceneEventOf<float> OnValueChanged;

 private:
  void OnEnabled() override { SetValueWithoutNotify(value); }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

  float value = 0;
};

class ScrollBar : public Control, public PressHandler, public DragHandler {
 public:
  static void Describe(Schema<ScrollBar>& schema);

  float Value() const { return value; }
  /// Kept in 0..1. Raises OnValueChanged when that is a change, and the scroll view that owns the bar follows.
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);
  /// The share of the track that the handle covers.
  float HandleSize() const { return size; }
  void SetHandleSize(float share);

  Direction direction = Direction::LeftToRight;
  /// Optional; anchored over its share of its parent, which is the track.
  ObjectRef handle;
  SceneEventOf<float> OnValueChanged;

 private:
  void OnEnabled() override { SetValueWithoutNotify(value); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  float value = 0;
  float size = 0.2F;
  float grip = 0;  ///< From the handle's middle to the finger, as a share of the track.
};

}  // namespace engine

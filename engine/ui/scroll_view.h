// Lets a larger object be dragged, flung and wheeled behind a window. Add a Clip to hide what lies outside.
#pragma once

#include "engine/ui/slider.h"

namespace engine {

enum class ScrollEnds { Elastic, Clamped };
ENUM_NAMES(ScrollEnds, Elastic, Clamped)

class ScrollView : public Component, public PressHandler, public DragHandler, public WheelHandler {
 public:
  static void Describe(Schema<ScrollView>& schema);

  /// (0, 0) shows the content's bottom left, (1, 1) its top right. Beyond 0..1 while an elastic end is stretched, and
  /// 0 along an axis on which all of the content fits.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void SetHorizontalPosition(float position);
  void SetVerticalPosition(float position);

  void StopMovement() { velocity = {0, 0}; }
  bool IsDragging() const { return dragging; }

  ObjectRef content;
  /// The window; its own object when empty.
  ObjectRef viewport;
  bool horizontal = true, vertical = true;
  ScrollEnds ends = ScrollEnds::Elastic;
  bool inertia = true;
  /// The share of its speed that a fling keeps after one second.
  float decelerationRate = 0.135F;
  /// How far one notch of the wheel scrolls.
  float wheelStep = 90;
  /// Keeps the content's children that lie out of sight, with room to spare, off the stage: for a long row of cards.
  bool cullsContent = false;
  /// Of the content, in its parent's units per second of real time.
  Vec2 velocity{0, 0};

  Ref<ScrollBar> horizontalBar, verticalBar;
  /// In each frame in which the content moved.
  SceneEvent OnScrolled;

 private:
  /// The anchored positions of the content at the normalised positions 1 and 0.
  struct Travel {
    Vec2 min, max;
    Vec2 window;  ///< The viewport's size, in the same units.
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateFrame() override;
  void OnPointerDown(const PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging = false; }
  void OnWheel(Vec2 notches) override;

  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  Travel ContentTravel() const;
  void SetAxisPosition(int axis, float position);
  void Coast();
  void Cull();
  void ShowAll();
  void UpdateBar(int axis, const Ref<ScrollBar>& bar, Subscription& barMoved);

  bool dragging = false;
  Vec2 dragPosition{0, 0};  ///< Where the finger would have the content, if there were no ends.
  Vec2 lastPosition{0, 0};
  Subscription horizontalBarMoved, verticalBarMoved;
};

}  // namespace engine

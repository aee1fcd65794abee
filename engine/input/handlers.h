// What a component inherits, beside Component, to hear the pointer.
//
// An object is hit by its HitRect() when it has an enabled handler, or an enabled graphic that blocks the pointer.
// A notice goes to the hit object or to its nearest ancestor with an enabled handler of that kind, and there to every
// such handler. A release gives, in this order: OnPointerUp, OnPointerClick or OnDrop, OnEndDrag.
#pragma once

#include "engine/scene/fwd.h"

namespace engine {

/// Positions are in pixels from the bottom left; Screen::ToWorld leads on from there.
struct PointerEvent {
  Vec2 position{0, 0};
  Vec2 delta{0, 0};  ///< Since the last notice of the drag.
  Vec2 pressPosition{0, 0};
  ObjectRef dragged;  ///< Empty outside a drag.
};

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Wherever the press ends; early, when it turns into the drag of an ancestor.
  virtual void OnPointerUp(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

class ClickHandler {
 public:
  /// A press that ended on or near the object, and did not become a drag.
  virtual void OnPointerClick(const PointerEvent&) = 0;

 protected:
  ~ClickHandler() = default;
};

class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  /// After OnBeginDrag, and in each frame in which the pointer moved.
  virtual void OnDrag(const PointerEvent&) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

/// Hover and drop notices look through the object that is being dragged.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~HoverHandler() = default;
};

class DropHandler {
 public:
  virtual void OnDrop(const PointerEvent&) = 0;

 protected:
  ~DropHandler() = default;
};

class WheelHandler {
 public:
  /// In notches; positive is to the right and up.
  virtual void OnWheel(Vec2 notches) = 0;

 protected:
  ~WheelHandler() = default;
};

}  // namespace engine

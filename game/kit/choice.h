// Decorating by hand: things on a tray that go onto the dish, and can be moved about there.
#pragma once

#include "engine/input/handlers.h"
#include "engine/prelude.h"

/// One thing on a tray. The child taps it, or drags it to the dish; either way it stays on the tray for another go. One
/// let go away from the dish glides back to its place on the tray, so that it is seen not to have gone anywhere.
class Choice : public Component, public engine::DragHandler, public engine::ClickHandler {
 public:
  static void Describe(Schema<Choice>& schema);

 private:
  void OnBeginDrag(const engine::PointerEvent&) override;
  void OnDrag(const engine::PointerEvent&) override;
  void OnEndDrag(const engine::PointerEvent&) override;
  void OnPointerClick(const engine::PointerEvent&) override;
  void Choose(Vec3 place);

  /// The part of the dish that takes things: the ellipse that fits this object.
  ObjectRef area;
  /// Where `Chosen` adds a child, if it does. The child is put where the thing was dropped, or anywhere in the area
  /// after a tap, and is then sent "Moved".
  ObjectRef container;
  int most = 40;  ///< A fuller container takes no more.
  SceneEvent Picked, Chosen, Missed;

  Vec3 home;
};

/// Something on the dish that can be dragged to another place on it. One that starts beside the dish follows the finger
/// freely, and lands on the dish wherever it is let go.
class Movable : public Component, public engine::DragHandler {
 public:
  static void Describe(Schema<Movable>& schema);

 private:
  void OnBeginDrag(const engine::PointerEvent&) override;
  void OnDrag(const engine::PointerEvent&) override;
  void OnEndDrag(const engine::PointerEvent&) override;

  ObjectRef area;  ///< It stays within the ellipse that fits this object.
  SceneEvent Dropped;

  bool arriving = false;
};

// Components that pass the pointer's notices on to listeners named in a scene.
#pragma once

#include "engine/input/handlers.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_event.h"

namespace engine {

/// It does not move its object: that is up to the listeners.
class Draggable : public Component, public DragHandler {
 public:
  static void Describe(Schema<Draggable>& schema);

  SceneEvent Begin, Drag, End;

 private:
  void OnBeginDrag(const PointerEvent&) override { Begin.Invoke(); }
  void OnDrag(const PointerEvent&) override { Drag.Invoke(); }
  void OnEndDrag(const PointerEvent&) override { End.Invoke(); }
};

class Pressable : public Component, public PressHandler {
 public:
  static void Describe(Schema<Pressable>& schema);

  SceneEvent Down, Up;

 private:
  void OnPointerDown(const PointerEvent&) override { Down.Invoke(); }
  void OnPointerUp(const PointerEvent&) override { Up.Invoke(); }
};

class DropZone : public Component, public HoverHandler, public DropHandler {
 public:
  static void Describe(Schema<DropZone>& schema);

  /// Scenes write it as `OnDrop`. Its value is the dragged object.
  SceneEventOf<ObjectRef> Dropped;
  /// With or without a drag.
  SceneEvent Enter, Exit;

 private:
  void OnDrop(const PointerEvent& event) override { Dropped.Invoke(event.dragged); }
  void OnPointerEnter(const PointerEvent&) override { Enter.Invoke(); }
  void OnPointerExit(const PointerEvent&) override { Exit.Invoke(); }
};

void RegisterInput(Registry& registry);

}  // namespace engine

// Which object lies under a point, and who hears of it.
#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The topmost object that is hit at a stage position, looking through `ignored` and its subtree.
ObjectRef HitTest(Vec2 stage, const ObjectRef& ignored = {});

/// Whether its groups, its canvases and its scale leave the object open to the pointer.
bool TakesInput(const Object& object);

Vec2 PixelToStage(Vec2 pixel);

/// Whether `object` is `ancestor` or lies under it; false when either is empty.
bool IsWithin(const ObjectRef& object, const ObjectRef& ancestor);

/// The component as a `Handler`, if it is one and is running.
template <class Handler>
Handler* AsHandler(Component& component) {
  return component.IsRunning() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// `hit` or its nearest ancestor with such a handler; empty when there is none.
template <class Handler>
ObjectRef ReceiverOf(ObjectRef hit) {
  for (; hit; hit = hit->Parent()) {
    for (const auto& component : hit->Components()) {
      if (AsHandler<Handler>(*component)) return hit;
    }
  }
  return {};
}

}  // namespace engine

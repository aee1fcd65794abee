// Boxes that tell their objects' components when they overlap.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

class BoxTrigger;

/// For a component on the same object as a BoxTrigger. Both sides of an overlap hear of it, once a frame.
class TriggerHandler {
 public:
  virtual void OnTriggerEnter(BoxTrigger& /*other*/) {}
  /// On each later frame of the overlap.
  virtual void OnTriggerStay(BoxTrigger& /*other*/) {}
  /// Only when they move apart: deactivating or destroying either gives no notice.
  virtual void OnTriggerExit(BoxTrigger& /*other*/) {}

 protected:
  ~TriggerHandler() = default;
};

class BoxTrigger : public Component {
 public:
  static void Describe(Schema<BoxTrigger>& schema);

  /// Axis-aligned, in world units.
  Rect WorldBounds() const;

  /// The app calls it once a frame.
  static void NotifyAll();

  std::optional<Vec2> size;  ///< Unset: that of the object's rectangle.
  Vec2 offset{0, 0};         ///< From the middle of that rectangle.

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace engine

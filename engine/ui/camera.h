// The one view of the world. Scenes keep it on "Main Camera"; where that object stands makes no difference.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/screen.h"

namespace engine {

class Camera : public Component {
 public:
  static void Describe(Schema<Camera>& schema);

  /// The running camera that was enabled last; empty when there is none.
  static Ref<Camera> Main();

  Vec3 ScreenToWorld(Vec2 pixel, float depth = -kCameraZ) const { return Screen::ToWorld(pixel, depth); }
  Vec2 WorldToScreen(Vec2 world) const { return Screen::ToPixel(world); }

  static constexpr Color kDefaultBackground = Color::Hex(0xFFF3DC);
  Color background = kDefaultBackground;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace engine

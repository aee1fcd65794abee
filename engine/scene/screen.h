// The screen, and the three spaces that lie on it: pixels, stage units and world units.
#pragma once

#include "engine/core/math.h"

namespace engine {

/// Origin in the middle, y up. Other screens show more room around the stage, never less of it.
inline constexpr Vec2 kStageSize{1280, 720};
inline constexpr float kStageUnitsPerWorldUnit = 72;
inline constexpr float kCameraZ = -100;

/// Pixels count from the bottom left.
struct ScreenMetrics {
  Vec2 size = kStageSize;
  Rect safeArea;  ///< Empty stands for the whole screen.
  float dpi = 160;
};

namespace Screen {

Vec2 Size();
Rect SafeArea();
float Dpi();
inline bool IsLandscape() { return Size().x >= Size().y; }

float PixelsPerStageUnit();
/// What the screen shows, in stage units: at least kStageSize.
Vec2 ViewSize();

/// The world point under `pixel`, `depth` in front of the camera. Depth 100 lies on the stage.
Vec3 ToWorld(Vec2 pixel, float depth = -kCameraZ);
Vec2 ToPixel(Vec2 world);

}  // namespace Screen
}  // namespace engine

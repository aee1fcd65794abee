/*
 * Converts between pixels, stage units and world units, working out the scale from the current
 * ScreenMetrics at each call.
 */
#include "engine/scene/screen.h"

#include <algorithm>

#include "engine/core/run_state.h"

namespace engine::Screen {
namespace {

float PixelsPerWorldUnit() { return PixelsPerStageUnit() * kStageUnitsPerWorldUnit; }

}  // namespace

Vec2 Size() { return StateOf<ScreenMetrics>().size; }

Rect SafeArea() {
  const ScreenMetrics& screen = StateOf<ScreenMetrics>();
  return screen.safeArea.width > 0 && screen.safeArea.height > 0 ? screen.safeArea : Rect::Between({}, screen.size);
}

float Dpi() { return StateOf<ScreenMetrics>().dpi; }

float PixelsPerStageUnit() {
  const Vec2 fit = Size() / kStageSize;
  // The tighter axis decides, so the whole stage fits: 1920x1440 gives fits of 1.5 and 2, hence
  // 1.5 and a view of 1280x960.
  return std::min(fit.x, fit.y);
}

Vec2 ViewSize() { return Size() / PixelsPerStageUnit(); }

Vec3 ToWorld(Vec2 pixel, float depth) { return {(pixel - Size() / 2.F) / PixelsPerWorldUnit(), kCameraZ + depth}; }

Vec2 ToPixel(Vec2 world) { return world * PixelsPerWorldUnit() + Size() / 2.F; }

}  // namespace engine::Screen

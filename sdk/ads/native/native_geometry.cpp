/*
 * Turns scene rectangles into the whole-pixel ones the ad plug-in takes, and back. The screen's
 * own areas have y from the bottom and are flipped in Viewport.
 */
#include "sdk/ads/native/native_geometry.h"

#include <algorithm>

#include "engine/scene/screen.h"
#include "sdk/ads/inline_ad_geometry.h"

namespace ZelvoSDK::Ads::NativeGeometry {

using platform::PixelRect;

int Round(float value) { return static_cast<int>(std::lrint(value)); }

// Rounds the edges, not the sizes, so that left plus width is the rounded right edge. On a screen
// 2000 high, an area with y 100 and height 1750 gives top 150 and height 1750.
PixelRect Viewport(bool respectSafeArea) {
  const Vec2 screen = engine::Screen::Size();
  const engine::Rect area = respectSafeArea ? engine::Screen::SafeArea() : engine::Rect{0, 0, screen.x, screen.y};
  const int left = Round(area.x);
  const int top = Round(screen.y - area.Max().y);
  return {left, top, Round(area.Max().x) - left, Round(screen.y - area.y) - top};
}

// The inner max keeps the upper bound of clamp from falling below the lower one, which std::clamp
// forbids.
PixelRect MovedInto(PixelRect rect, const PixelRect& area) {
  rect.x = std::clamp(rect.x, area.x, area.x + std::max(0, area.width - rect.width));
  rect.y = std::clamp(rect.y, area.y, area.y + std::max(0, area.height - rect.height));
  return rect;
}

PixelRect Covering(const ObjectRef& object) {
  const engine::Rect rect = InlineAdGeometry::ToScreenRect(object);
  return {Round(rect.x), Round(rect.y), Round(std::max(0.F, rect.width)), Round(std::max(0.F, rect.height))};
}

bool HasArea(const ObjectRef& object) { return object && object->Size().x > 0 && object->Size().y > 0; }

engine::Rect ToRect(const PixelRect& rect) {
  return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.width),
          static_cast<float>(rect.height)};
}

}  // namespace ZelvoSDK::Ads::NativeGeometry

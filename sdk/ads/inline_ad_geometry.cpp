/*
 * Computes where inline ads go, in whole pixels with y from the top, and converts pixels to
 * density-independent points. Scene and safe-area rectangles count y from the bottom, so both
 * conversions flip it against the screen height. The functions keep no state.
 */
#include "sdk/ads/inline_ad_geometry.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/screen.h"

namespace ZelvoSDK::Ads::InlineAdGeometry {

using engine::Rect;
using engine::Vec2;

float UsableScale(float scale) { return std::isfinite(scale) && scale > 0 ? scale : 1; }

platform::AdPoint ToDp(Vec2 pixels, float scale) {
  // 105 pixels at scale 2 give 52.5, which rounds to 52; a scale of 0 leaves the pixels undivided.
  const Vec2 points = pixels / UsableScale(scale);
  return {static_cast<int>(std::nearbyint(points.x)), static_cast<int>(std::nearbyint(points.y))};
}

Rect Anchored(const Rect& safe, float screenHeight, Vec2 size, InlineAdPosition position, float bannerInset) {
  using enum InlineAdPosition;
  const Vec2 room = safe.Size() - size;
  // Centred on both axes first; the lines below replace only the axis that the position fixes.
  Vec2 offset = room / 2.F;
  if (position == TopLeft || position == BottomLeft || position == CenterLeft) offset.x = 0;
  if (position == TopRight || position == BottomRight || position == CenterRight) offset.x = room.x;
  if (position == Top || position == TopLeft || position == TopRight) offset.y = bannerInset;
  if (position == Bottom || position == BottomLeft || position == BottomRight) offset.y = room.y - bannerInset;

  // With a screen 1920 high and a safe area from 50 to 1850, the top lies at 70.
  const float top = screenHeight - safe.Max().y;
  // An ad larger than the safe area has negative room; the inner max keeps the clamp's bounds in
  // order and puts the ad at the left or top edge.
  return {std::nearbyint(safe.x + std::clamp(offset.x, 0.F, std::max(0.F, room.x))),
          std::nearbyint(top + std::clamp(offset.y, 0.F, std::max(0.F, room.y))), size.x, size.y};
}

Rect ToScreenRect(const engine::ObjectRef& target) {
  const engine::Affine toWorld = target->LocalToWorld();
  const Vec2 bottomLeft = engine::Screen::ToPixel(toWorld.Apply(target->LocalRect().Min()));
  const Vec2 topRight = engine::Screen::ToPixel(toWorld.Apply(target->LocalRect().Max()));
  return {bottomLeft.x, engine::Screen::Size().y - topRight.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y};
}

Rect Rounded(const Rect& rect) {
  return {std::nearbyint(rect.x), std::nearbyint(rect.y), std::nearbyint(rect.width), std::nearbyint(rect.height)};
}

}  // namespace ZelvoSDK::Ads::InlineAdGeometry

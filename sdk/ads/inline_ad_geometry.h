// Where inline ads lie on the screen. Ad rectangles are in pixels, with y from the top.
#pragma once

#include "engine/scene/fwd.h"
#include "platform/ad_network.h"
#include "sdk/ads/ad_types.h"

namespace ZelvoSDK::Ads::InlineAdGeometry {

/// `scale`, or 1 when that is not a positive finite number.
float UsableScale(float scale);

/// Pixels to density-independent points; halves round to even.
platform::AdPoint ToDp(engine::Vec2 pixels, float scale);

/// An ad of `size` at `position` in `safe` (whose y counts from the bottom), `bannerInset` away from its top or bottom.
engine::Rect Anchored(const engine::Rect& safe, float screenHeight, engine::Vec2 size, InlineAdPosition position,
                      float bannerInset);

/// What an object's rectangle covers; not rounded.
engine::Rect ToScreenRect(const engine::ObjectRef& target);

/// Each member to the nearest whole pixel; halves round to even.
engine::Rect Rounded(const engine::Rect& rect);

}  // namespace ZelvoSDK::Ads::InlineAdGeometry

// Where inline native ads lie on the screen. All rectangles are whole pixels, y from the top.
#pragma once

#include "engine/prelude.h"
#include "platform/native_ad_plugin.h"

namespace ZelvoSDK::Ads::NativeGeometry {

/// To the nearest whole number, halves to the even one.
int Round(float value);

/// The safe area, or else the whole screen.
platform::PixelRect Viewport(bool respectSafeArea);
/// Moves `rect` into `area`; one that is too large keeps to the top left.
platform::PixelRect MovedInto(platform::PixelRect rect, const platform::PixelRect& area);

platform::PixelRect Covering(const ObjectRef& object);
/// Whether the object is there and has an area for an ad to cover.
bool HasArea(const ObjectRef& object);

engine::Rect ToRect(const platform::PixelRect& rect);

}  // namespace ZelvoSDK::Ads::NativeGeometry

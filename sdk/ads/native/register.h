// The native ad formats.
#pragma once

#include "engine/scene/fwd.h"

namespace ZelvoSDK::Ads {

void RegisterNativeAds(engine::Registry& registry);

}  // namespace ZelvoSDK::Ads

// Makes the tracking services known to an app: crash reports, analytics, attribution, ad revenue and scene views.
#pragma once

#include "engine/scene/fwd.h"

namespace ZelvoSDK::Tracking {

void RegisterTracking(engine::Registry& registry);

}  // namespace ZelvoSDK::Tracking

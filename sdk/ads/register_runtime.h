// The ad façade and the components that scenes use with it.
#pragma once

#include "engine/scene/fwd.h"

namespace ZelvoSDK::Ads {

void RegisterAdRuntime(engine::Registry& registry);

}  // namespace ZelvoSDK::Ads

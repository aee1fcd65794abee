// Makes the start of the ad layer known to an app: the placement table, consent and the network's initialisation.
#pragma once

#include "engine/scene/fwd.h"

namespace ZelvoSDK::Ads {

void RegisterAdStartUp(engine::Registry& registry);

}  // namespace ZelvoSDK::Ads

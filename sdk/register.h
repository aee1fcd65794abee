// Makes the SDK known to an app: its components, settings and start-up hooks.
#pragma once

#include "engine/scene/fwd.h"

namespace ZelvoSDK {

void RegisterSdk(engine::Registry& registry);

}  // namespace ZelvoSDK

// Which of the ad settings remote configuration may change, and how its values reach them.
#pragma once

#include "platform/analytics.h"

namespace ZelvoSDK::Tracking::RemoteSettings {

/// The current values by remote key, so that a key that the server does not send changes nothing.
platform::Json::Object Defaults();

/// Writes the activated values into GameConfig and has the ad runtime read them again.
void Apply(const platform::RemoteConfig& remote);

}  // namespace ZelvoSDK::Tracking::RemoteSettings

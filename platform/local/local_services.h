// Installs the local clients behind the SDK's services: analytics and its kin, attribution, consent and reminders.
#pragma once

#include "platform/local/local_platform.h"

namespace platform::local {

void RegisterLocalServices(engine::Registry& registry, const Options& options);

}  // namespace platform::local

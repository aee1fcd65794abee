#include "platform/local/local_platform.h"

#include "platform/local/local_services.h"

namespace platform::local {

void RegisterLocalPlatform(engine::Registry& registry, const Options& options) {
  RegisterLocalServices(registry, options);
}

}  // namespace platform::local

#include "platform/local/local_platform.h"

namespace platform::local {

void RegisterLocalPlatform(engine::Registry&, const Options&) {}

}  // namespace platform::local

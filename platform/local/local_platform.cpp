#include "platform/local/local_platform.h"

#include "platform/local/ads/local_ads.h"
#include "platform/local/local_services.h"

namespace platform::local {

void RegisterLocalPlatform(engine::Registry& registry, const Options& options) {
  RegisterLocalServices(registry, options);
  RegisterLocalAds(registry, options.ads);
}

}  // namespace platform::local

/*
 * Sets up the hooks that install the local clients when the registry resets: services, ads, the
 * address opener, then web and device.
 */
#include "platform/local/local_platform.h"

#include "engine/content/registry.h"
#include "platform/clients.h"
#include "platform/local/ads/local_ads.h"
#include "platform/local/curl_http.h"
#include "platform/local/local_device.h"
#include "platform/local/local_services.h"
#include "platform/local/local_url_opener.h"

namespace platform::local {

void RegisterLocalPlatform(engine::Registry& registry, const Options& options) {
  RegisterLocalServices(registry, options);
  RegisterLocalAds(registry, options.ads);
  // The hook keeps its own copy of the launcher, because `options` may no longer exist when it
  // runs.
  registry.OnReset([launcher = options.urlLauncher] { Install<UrlOpener, LocalUrlOpener>(launcher); });
  registry.OnReset([] {
    Install<Http, CurlHttp>();
    Install<Device, LocalDevice>();
  });
}

}  // namespace platform::local

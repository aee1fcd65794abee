// The façade's side of the one full-screen request: its show timeout, its overlay, and who still gets an answer.
#pragma once

#include <memory>

#include "sdk/ads/ad_loading_overlay.h"
#include "sdk/ads/ad_timer.h"
#include "sdk/ads/ad_types.h"

namespace ZelvoSDK::Ads {

class HybridAdRuntime;

class FullScreenRequests {
 public:
  /// A request that times out or is given up loses its callbacks, so whatever answers it later reaches nobody.
  struct Request {
    std::string key, position;
    std::function<void(AdShowResult)> complete;
    std::function<void()> reward;
  };

  /// `host` owns both this and `runtime`; the overlay goes under its object.
  FullScreenRequests(Component& host, HybridAdRuntime& runtime);

  /// The runtime must not be busy. The timeout covers only the wait until the ad is on screen.
  void Start(Request request, bool showOverlay, double timeoutSeconds);
  /// The ad is on screen, or will not come.
  void StopWaiting();

  // These two silence the request only when it is that placement's.
  /// Lets the placement's load go on.
  void Abort(const std::string& key);
  /// Throws the placement's load away.
  void Abandon(const std::string& key);

 private:
  Request TakeCurrent();
  void Silence(const std::string& key);
  void OnTimeout();

  Component& host;
  HybridAdRuntime& runtime;
  Ref<AdLoadingOverlay> loadingOverlay;
  AdTimer fullRequestTimeout;
  std::shared_ptr<Request> current;
};

}  // namespace ZelvoSDK::Ads

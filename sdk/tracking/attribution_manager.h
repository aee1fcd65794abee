// Starts the attribution client once consent allows it, and retries ever more slowly until then.
// The first scene never waits for it.
#pragma once

#include "platform/completion.h"
#include "sdk/core/sdk_singleton.h"
#include "sdk/tracking/tracking_config.h"

namespace ZelvoSDK::Tracking {

class AppsFlyerManager : public Core::SDKSingleton<AppsFlyerManager> {
 public:
  static void Bootstrap() { Instance(); }

  /// One attempt to start.
  void Init() override;
  void ScheduleRetry(std::string reason);

  /// Never withdrawn.
  bool IsReady() const { return ready; }

  std::optional<TrackingConfig> Config;

 private:
  void OnCreated() override;
  void OnFirstFrame() override { Init(); }
  void OnFrame() override;

  void Configure();
  void OnConsent(const platform::Failure& error);

  bool ready = false;
  bool attempted = false;
  bool sdkConfigured = false;
  double retryAt = 0;  ///< On the real-time clock; 0 when no attempt is due.
  int failures = 0;
};

}  // namespace ZelvoSDK::Tracking

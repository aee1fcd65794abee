// Sends every error in the log to the crash-reporting client as a non-fatal report. That client's failures are ignored.
#pragma once

#include <stdexcept>

#include "sdk/core/bootstrap.h"

namespace ZelvoSDK::Tracking {

class CrashlyticsManager : public Core::SDKSingleton<CrashlyticsManager>, public Core::IBootstrapService {
 public:
  struct HostLogErrorException : std::runtime_error {
    explicit HostLogErrorException(std::string_view message);
  };

  static void Bootstrap() { Instance(); }

  std::string ServiceName() const override { return "Crashlytics"; }
  bool IsReady() const override { return true; }
  void Init() override {}

  void SetUserId(const std::string& userId);
  void LogNonFatal(const std::exception& error);

 private:
  void OnCreated() override;
  void OnDestroyed() override { Core::BootstrapController::Unregister(this); }

  Subscription logMessages;
};

}  // namespace ZelvoSDK::Tracking

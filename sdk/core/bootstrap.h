// The start-up registry: it starts each registered service once and tells the loading screen who is not ready yet.
#pragma once

#include <string>

#include "sdk/core/sdk_singleton.h"

namespace ZelvoSDK::Core {

class IBootstrapService {
 public:
  virtual std::string ServiceName() const = 0;
  virtual bool IsReady() const = 0;
  virtual void Init() = 0;

 protected:
  ~IBootstrapService() = default;
};

/// A service registers in OnCreated and must unregister in OnDestroyed.
class BootstrapController {
 public:
  /// Starts the service at once when BeginInit has run.
  static void Register(IBootstrapService* service);
  static void Unregister(IBootstrapService* service);
  static void BeginInit();

  static bool AllReady();
  /// In order of registration, joined with ", ".
  static std::string PendingServiceNames();

  static void Reset();

 private:
  static void StartService(IBootstrapService& service);
};

/// The root service: its creation begins the registry's start.
class SDKManager : public SDKSingleton<SDKManager> {
 public:
  static void Bootstrap() { Instance(); }

 private:
  void OnCreated() override;
};

void RegisterCore(Registry& registry);

}  // namespace ZelvoSDK::Core

/*
 * Keeps the list of services for one run and starts them when the root service is created.
 * Services that register before BeginInit wait for it, and later ones start inside Register.
 * Readiness is not stored here: it is asked of the listed services at each call.
 */
#include "sdk/core/bootstrap.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "sdk/core/text.h"

namespace ZelvoSDK::Core {
namespace {

struct Roll : RunState<Roll> {
  List<IBootstrapService*> services;
  bool initStarted = false;
};

}  // namespace

void BootstrapController::Register(IBootstrapService* service) {
  Roll& roll = Roll::Get();
  if (!service || roll.services.Contains(service)) return;
  roll.services.push_back(service);
  // The service is listed first, so an Init that registers itself again finds itself there and is
  // not started twice.
  if (roll.initStarted) StartService(*service);
}

void BootstrapController::Unregister(IBootstrapService* service) { std::erase(Roll::Get().services, service); }

void BootstrapController::BeginInit() {
  Roll& roll = Roll::Get();
  // Set before the loop: a service that joins during an Init is not in the copy, so Register has
  // to start it.
  if (std::exchange(roll.initStarted, true)) return;
  // A copy: Register starts those that join meanwhile, and an Init may take others off the list.
  for (IBootstrapService* service : List<IBootstrapService*>(roll.services)) {
    if (roll.services.Contains(service)) StartService(*service);
  }
}

// A service that throws stays on the list, so AllReady goes on asking it.
void BootstrapController::StartService(IBootstrapService& service) {
  const std::string name = service.ServiceName();
  Log::Info("[Bootstrap] Init {}...", name);
  try {
    service.Init();
  } catch (...) {
    Log::Error("[Bootstrap] {}.Init() threw - this service will report not-ready until the next domain reload: {}: {}",
               name, CaughtTypeName(), CaughtMessage());
  }
}

// True for an empty list.
bool BootstrapController::AllReady() { return std::ranges::all_of(Roll::Get().services, &IBootstrapService::IsReady); }

std::string BootstrapController::PendingServiceNames() {
  std::vector<std::string> names;
  for (const IBootstrapService* service : Roll::Get().services) {
    if (!service->IsReady()) names.push_back(service->ServiceName());
  }
  return engine::Join(names, ", ");
}

void BootstrapController::Reset() { Roll::Get() = {}; }

void SDKManager::OnCreated() {
  // A second copy fails the claim and begins nothing.
  if (TryClaimInstance()) BootstrapController::BeginInit();
}

void RegisterCore(Registry& registry) {
  registry.Add<SDKManager>();
  registry.OnReset(BootstrapController::Reset);
  registry.OnBootstrap(SDKManager::Bootstrap);
}

}  // namespace ZelvoSDK::Core

#include "sdk/tracking/crash_reporting.h"

#include "platform/analytics.h"
#include "platform/clients.h"
#include "sdk/core/text.h"

namespace ZelvoSDK::Tracking {
namespace {

using platform::CrashReports;

void Quietly(const std::function<void(CrashReports&)>& call) {
  try {
    call(platform::Client<CrashReports>());
  } catch (...) {
    // The client that would be told of this is the one that failed.
  }
}

void Forward(const engine::LogEntry& entry) {
  if (entry.level != engine::LogLevel::Error) return;
  Quietly([&](CrashReports& client) {
    // The second line is for a stack trace, which the engine's log does not take.
    client.Log("Host LogError: " + entry.message + "\n");
    client.RecordNonFatal(CrashlyticsManager::HostLogErrorException(entry.message));
  });
}

}  // namespace

CrashlyticsManager::HostLogErrorException::HostLogErrorException(std::string_view message)
    : std::runtime_error(Core::IfBlank(message, "Host LogError")) {}

void CrashlyticsManager::OnCreated() {
  if (!TryClaimInstance()) return;
  Core::BootstrapController::Register(this);
  Quietly([](CrashReports& client) { client.SetUncaughtExceptionsFatal(false); });
  logMessages = Log::Subscribe(Forward);
}

void CrashlyticsManager::SetUserId(const std::string& userId) {
  if (!Core::IsBlank(userId)) Quietly([&](CrashReports& client) { client.SetUserId(userId); });
}

void CrashlyticsManager::LogNonFatal(const std::exception& error) {
  Quietly([&](CrashReports& client) { client.RecordNonFatal(error); });
}

}  // namespace ZelvoSDK::Tracking

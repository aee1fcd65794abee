// The SDK's services on the local clients, without the ad runtime.
#pragma once

#include <gmock/gmock.h>

#include "engine/storage/prefs.h"
#include "platform/clients.h"
#include "platform/local/faults.h"
#include "platform/local/local_platform.h"
#include "platform/local/local_recorders.h"
#include "sdk/ads/register_startup.h"
#include "sdk/core/bootstrap.h"
#include "sdk/notifications/notification_manager.h"
#include "sdk/tracking/register.h"
#include "tests/support/test_app.h"

namespace platform {

inline void PrintTo(const Json& json, std::ostream* out) { *out << json.Dump(); }

}  // namespace platform

namespace test {

using platform::Json;
using platform::local::Fault;
using platform::local::Faults;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ServicesTest : public AppTest {
 protected:
  explicit ServicesTest(platform::local::AdMode ads = platform::local::AdMode::Rewarded) {
    platform::local::RegisterLocalPlatform(registry, {.ads = ads});
    ZelvoSDK::Core::RegisterCore(registry);
    ZelvoSDK::Notifications::RegisterNotifications(registry);
    ZelvoSDK::Tracking::RegisterTracking(registry);
    ZelvoSDK::Ads::RegisterAdStartUp(registry);
  }

  void BeforeStart() override {
    for (const auto& [operation, fault] : faults) Faults::Get().Inject(operation, fault);
  }

  /// Launches, and runs until the clients have given their usual answers.
  void Boot() {
    Launch();
    Step(10);
  }

  /// An empty text hides the file.
  void SetSettings(const std::string& name, const std::string& yaml) {
    options.contentOverrides["Settings/" + name + ".yaml"] = yaml;
  }

  static int Calls(const std::string& operation) { return Faults::Get().Calls(operation); }

  template <class LocalClient>
  static std::vector<Json> Records(std::string_view type = {}) {
    return platform::local::JsonLines(LocalClient::kFile).Read(type);
  }

  /// The parameters of each analytics event of that name, as JSON text.
  static std::vector<std::string> Events(std::string_view name) {
    std::vector<std::string> events;
    for (const Json& event : Records<platform::local::LocalAnalytics>("event")) {
      if (event["name"] == name) events.push_back(event["parameters"].Dump());
    }
    return events;
  }

  /// The whole seconds from now at which `operation` is called, over that long a time.
  std::vector<int> CallTimes(const std::string& operation, int seconds) {
    std::vector<int> times;
    const double start = Time::RealNow();
    while (Time::RealNow() < start + seconds) {
      const int before = Calls(operation);
      Step();
      if (Calls(operation) > before) times.push_back(static_cast<int>(Time::RealNow() - start));
    }
    return times;
  }

  /// Injected at every launch. An activated configuration would create the ad runtime, so by default none arrives.
  std::map<std::string, Fault> faults{{"config.fetch", Fault::Silence()}};
};

}  // namespace test

/*
 * Checks the SDK's services together, against damaged preferences and against clients that throw.
 * The first test restarts the app on one data folder, each time with other preferences, and
 * expects the same start-up. The second boots the services once for each client operation and
 * failure point, drives them through a revenue report, an event and a trip to the background, and
 * then searches the log for anything the engine had to catch.
 */
#include "engine/storage/prefs.h"
#include "platform/local/local_platform.h"
#include "sdk/core/bootstrap.h"
#include "sdk/register.h"
#include "sdk/tracking/ad_revenue_reporter.h"
#include "sdk/tracking/attribution_manager.h"
#include "sdk/tracking/firebase_manager.h"
#include "tests/sdk/services_fixture.h"

namespace {

using WholeSdk = test::AppTest;

TEST_F(WholeSdk, TheShippedSettingsStartEveryServiceWhateverThePreferencesHold) {
  platform::local::RegisterLocalPlatform(registry);
  ZelvoSDK::RegisterSdk(registry);
  // An empty object, an empty file, JSON that breaks off, and an object with stored values.
  const std::string files[] = {"{}", "", "[1", R"({"first_open_date": 5, "Local.LastNotificationId": "x"})"};
  for (const std::string& preferences : files) {
    SCOPED_TRACE(preferences);
    data.Write(std::string(engine::Prefs::kFileName), preferences);
    // Emptied each round, so that the app_open found below can only come from this launch.
    data.Write("analytics.jsonl", "");
    // The count of four below is for one launch, so earlier entries must go.
    log.clear();
    Launch();
    EXPECT_EQ(ZelvoSDK::Core::BootstrapController::PendingServiceNames(), "Firebase, Ads");
    Run(0.5);
    EXPECT_EQ(Logged("[Bootstrap] Init "), 4);
    EXPECT_TRUE(ZelvoSDK::Core::BootstrapController::AllReady());
    EXPECT_TRUE(ZelvoSDK::Tracking::AppsFlyerManager::Instance()->IsReady());
    EXPECT_NE(data.Read("analytics.jsonl").find("app_open"), std::string::npos);
    Quit();
  }
}

}  // namespace

namespace test {
namespace {

using ThrowingClients = ServicesTest;

// The engine catches what a component lets through, naming the component's object. No service may need that.
TEST_F(ThrowingClients, NoServiceLetsAClientsExceptionThrough) {
  SetSettings("NotificationData", "notifications: [{id: away}, {id: daily, scheduleMode: DailyAtTime}]");
  for (const std::string operation :
       {"analytics.check",        "analytics.dependencies", "analytics.collection",  "analytics.event",
        "analytics.user",         "config.defaults",        "config.fetch",          "config.activate",
        "messaging.subscribe",    "crashes.configure",      "crashes.log",           "crashes.report",
        "attribution.initialize", "attribution.start",      "attribution.id",        "attribution.revenue",
        "consent.update",         "consent.form",           "notifications.channel", "notifications.permission",
        "notifications.send",     "notifications.cancel",   "permissions.request"}) {
    // With 0 the first call throws; with 1 that call gets through and the second throws.
    for (const int spared : {0, 1}) {
      SCOPED_TRACE(fmt::format("{} after {} calls", operation, spared));
      faults = {{operation, Fault::Throw("client trouble").Sparing(spared)}};
      Boot();
      ZelvoSDK::Tracking::AdRevenueReporter::Report({"Net", "USD", 1});
      ZelvoSDK::Tracking::LogEvent("tap");
      host->Background(1);
      Run(20);
      EXPECT_EQ(Logged("on '(singleton) "), 0);
      log.clear();
    }
  }
}

}  // namespace
}  // namespace test

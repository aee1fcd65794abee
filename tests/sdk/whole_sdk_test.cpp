#include "engine/storage/prefs.h"
#include "platform/local/local_platform.h"
#include "sdk/core/bootstrap.h"
#include "sdk/register.h"
#include "sdk/tracking/attribution_manager.h"
#include "tests/support/test_app.h"

namespace {

using WholeSdk = test::AppTest;

TEST_F(WholeSdk, TheShippedSettingsStartEveryServiceWhateverThePreferencesHold) {
  platform::local::RegisterLocalPlatform(registry);
  ZelvoSDK::RegisterSdk(registry);
  const std::string files[] = {"{}", "", "[1", R"({"first_open_date": 5, "Local.LastNotificationId": "x"})"};
  for (const std::string& preferences : files) {
    SCOPED_TRACE(preferences);
    data.Write(std::string(engine::Prefs::kFileName), preferences);
    data.Write("analytics.jsonl", "");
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

/*
 * Checks what reaches the analytics, crash report and messaging clients, and how remote values
 * reach the ad settings. Events logged before the dependency check has answered are queued and
 * sent once the service is ready, so several tests step the app between logging and reading. The
 * fixture silences the configuration fetch; tests of remote values clear the faults and write the
 * configuration file before they launch. Records, preferences and the log carry over from one
 * launch to the next within a test, and many expected counts are totals over several runs.
 */
#include "sdk/ads/game_config.h"
#include "sdk/tracking/crash_reporting.h"
#include "sdk/tracking/firebase_manager.h"
#include "sdk/tracking/trackers.h"
#include "tests/sdk/services_fixture.h"

namespace test {
namespace {

using namespace ZelvoSDK::Tracking;
using platform::local::LocalAnalytics;
using platform::local::LocalCrashReports;
using ZelvoSDK::Ads::GameConfig;
using ZelvoSDK::Core::BootstrapController;

using Analytics = ServicesTest;

TEST_F(Analytics, TheNewestEventsWaitForReadinessAndGoFirst) {
  faults["analytics.check"] = Fault::Late(1);
  Launch();
  // This logs 513 events for a queue that keeps 512, so the oldest, n = 0, is dropped and n = 1
  // comes first.
  for (int i = 0; i <= 512; ++i) LogEvent("early", {{"n", i}});
  Run(0.9);
  EXPECT_EQ(BootstrapController::PendingServiceNames(), "Firebase");
  EXPECT_THAT(Records<LocalAnalytics>(), IsEmpty());

  Run(0.2);
  EXPECT_TRUE(BootstrapController::AllReady());
  LogEvent("late", {{"none", {}}, {"single", 1.5F}, {"whole", 7}, {"text", "7"}});
  const std::vector<Json> events = Records<LocalAnalytics>("event");
  // The 512 queued events, then the two that the service sends at its own start, then "late".
  ASSERT_EQ(events.size(), 515U);
  EXPECT_EQ(events[0]["parameters"]["n"], 1);
  EXPECT_EQ(events[511]["parameters"]["n"], 512);
  EXPECT_EQ(events[512]["name"], "user_retension");
  EXPECT_EQ(events[513]["name"], "app_open");
  EXPECT_THAT(Events("late"), ElementsAre(R"({"none":"","single":1.5,"whole":7,"text":"7"})"));
}

TEST_F(Analytics, AFailedDependencyCheckLeavesTheServicePending) {
  // A failure without a text is reported as "cancelled". Dependencies that are reported missing
  // and a call that throws take different messages, but both leave the service pending.
  const std::tuple<std::string, Fault, std::string> cases[] = {
      {"analytics.check", Fault::Fail("offline"), "❌ Firebase dependency check failed: offline"},
      {"analytics.check", Fault::Fail(""), "❌ Firebase dependency check failed: cancelled"},
      {"analytics.check", Fault::Throw("broken"), "❌ Firebase dependency check failed: broken"},
      {"analytics.dependencies", Fault::Fail("missing"), "❌ Failed to initialize Firebase."},
      {"analytics.dependencies", Fault::Throw("broken"), "❌ Firebase dependency check failed: broken"},
  };
  for (const auto& [operation, fault, message] : cases) {
    faults = {{operation, fault}};
    Boot();
    ExpectLog(message);
    EXPECT_EQ(BootstrapController::PendingServiceNames(), "Firebase");
  }
}

TEST_F(Analytics, ClientsThatThrowReachNeitherTheGameNorEachOther) {
  for (const char* operation : {"config.defaults", "messaging.subscribe", "notifications.send", "crashes.log"}) {
    faults[operation] = Fault::Throw("client trouble");
  }
  // The two spared events are the retention event and app_open, which the start sends itself, so
  // "lost" is the first to meet the fault.
  faults["analytics.event"] = Fault::Throw("client trouble").Sparing(2);
  Boot();
  EXPECT_TRUE(BootstrapController::AllReady());
  EXPECT_EQ(Events("app_open").size(), 1U);
  EXPECT_NO_THROW(LogEvent("lost"));
  // The line that confirms an event must not appear when the client threw.
  EXPECT_EQ(Logged("Event Sent: lost"), 0);
  ExpectLog("client trouble");
  ExpectLog("❌ Failed to subscribe to FCM topic.");
}

TEST_F(Analytics, CloudMessagesAreOnlyLoggedAndTheTokenNever) {
  Boot();
  EXPECT_EQ(Records<platform::local::LocalCloudMessaging>("subscribe").at(0)["topic"], "/topics/all");
  ExpectLog("✅ Subscribed to FCM Topic: all");

  auto& messaging = platform::Client<platform::CloudMessaging>();
  messaging.tokenReceived.Raise("token-4711");
  // The first message carries data alone, the second a notification as well. Hence the data is
  // logged twice, but title and body once.
  platform::CloudMessage message{.data = {{"dish", "pie"}}};
  messaging.messageReceived.Raise(message);
  message.notification = {"Soup is ready", "Come and taste"};
  messaging.messageReceived.Raise(message);

  EXPECT_EQ(Logged("[Firebase] FCM token refreshed."), 1);
  EXPECT_EQ(Logged("token-4711"), 0);
  EXPECT_EQ(Logged(R"(📩 FCM Message Received: {"dish":"pie"})"), 2);
  EXPECT_EQ(Logged("🔔 Notification Title: Soup is ready"), 1);
  EXPECT_EQ(Logged("📜 Notification Body: Come and taste"), 1);
}

TEST_F(Analytics, CollectionFollowsTheGameThenTheSettings) {
  SetSettings("TrackingConfig", "{appsFlyerDevKey: k, analyticsEnabledByDefault: false}");
  Boot();
  EXPECT_THAT(Records<LocalAnalytics>(), IsEmpty());

  // The settings still say no, but the game's call comes before the service is ready and overrides
  // them. The single app_open is from this run, as the first sent nothing.
  Launch();
  FirebaseManager::Instance()->SetAnalyticsCollectionEnabled(true);
  Step(10);
  EXPECT_EQ(Events("app_open").size(), 1U);
}

TEST_F(Analytics, EachLocalDayIsReportedOnce) {
  // The run starts at 12:00 UTC, so 13 hours ahead it is 01:00 on the next day. Days are counted
  // by this local date.
  options.utcOffset = 13 * 3600;  // Already the 2nd of January.
  Boot();
  EXPECT_EQ(engine::Prefs::GetString("first_open_date"), "2026-01-02");
  Boot();
  EXPECT_EQ(Logged("Retention for 0 days already logged."), 1);

  options.wallStart += 3 * 86400;
  Boot();
  EXPECT_EQ(engine::Prefs::GetInt("D3_Retention"), 1);

  // A date without its leading zeros is not accepted. Read as the 1st, it would make the 5th day
  // 4; instead the count begins again at day 0, which was reported already, so no event is added.
  engine::Prefs::SetString("first_open_date", "2026-1-1");
  Boot();
  EXPECT_EQ(Logged("Retention for 0 days already logged."), 2);
  EXPECT_THAT(Events("user_retension"), ElementsAre(R"({"retension_day":"00"})", R"({"retension_day":"03"})"));
}

TEST_F(Analytics, TheInstallIdBecomesTheUserIdOrIsGivenUpAfterFifteenSeconds) {
  Boot();
  Run(1);
  ASSERT_EQ(Records<LocalAnalytics>("user").size(), 1U);
  EXPECT_EQ(Records<LocalAnalytics>("user")[0]["id"], platform::Client<platform::Attribution>().InstallId());

  faults["attribution.id"] = Fault::Throw("no id");
  Boot();
  Run(14.5);
  // One attempt a second, the first at once: 15 of them lie within the first 14.5 seconds. The
  // notice of giving up follows only after that.
  EXPECT_EQ(Logged("[FirebaseManager] getAppsFlyerId: no id"), 15);
  EXPECT_EQ(Logged("UID not available after 15s"), 0);
  Run(1);
  EXPECT_EQ(Logged("UID not available after 15s"), 1);
}

TEST_F(Analytics, RemoteValuesReachTheAdSettings) {
  faults.clear();
  // Numbers outside their range are brought into it: -5 becomes 0 and a scale of 3 becomes 1. A
  // text for a number, a number that is far too large, and a 0 for a boolean are refused with a
  // message, and these three settings keep their defaults.
  data.Write("remote-config.json", R"({"InReview": true, "BannerRefreshTime": -5, "CloseButtonScale": 3,
      "CountDownTime": 4, "GameTrialTime": "long", "MaxRetryLoadAd": 1e12, "IsRequireInternet": 0, "Dish": "pie"})");
  Launch();
  // Asked right after the launch, before the fetched values are active, it gives no value rather
  // than an empty text.
  EXPECT_EQ(FirebaseManager::Instance()->GetRemoteConfigString("Dish"), std::nullopt);
  Step(10);

  const GameConfig& config = GameConfig::Get();
  EXPECT_TRUE(config.InReview);
  EXPECT_EQ(config.BannerRefreshTime, 0);
  EXPECT_EQ(config.CloseButtonScale(), 1);  // Although the ad manager, made on the way, sets its own.
  EXPECT_EQ(config.CountDownTime, 4);
  // The file does not name this setting, so its default stays.
  EXPECT_EQ(config.AdDurationNativeCollapse, 15);
  EXPECT_EQ(FirebaseManager::Instance()->GetRemoteConfigString("Dish"), "pie");

  EXPECT_EQ(Logged("needs a value like"), 3);
  EXPECT_EQ(config.GameTrialTime, 180);
  EXPECT_EQ(config.MaxRetryLoadAd, 3);
  EXPECT_TRUE(config.IsRequireInternet);
}

TEST_F(Analytics, ABadConfigurationFileOrActivationChangesNothing) {
  faults.clear();
  const std::string inReview = R"({"InReview": true})";
  // An empty file, JSON that is not an object, a text cut off, and valid JSON followed by 100,000
  // spaces, which can be refused for its length alone. The service becomes ready in all four
  // cases.
  const std::string files[] = {"", "[1]", R"({"InReview": true)", inReview + std::string(100'000, ' ')};
  for (const std::string& text : files) {
    data.Write("remote-config.json", text);
    Boot();
    EXPECT_FALSE(GameConfig::Get().InReview);
    EXPECT_TRUE(BootstrapController::AllReady());
  }
  data.Write("remote-config.json", inReview);
  // The file is good this time, so it is the failed activation that keeps its values out.
  faults["config.activate"] = Fault::Fail("no");
  Boot();
  EXPECT_FALSE(GameConfig::Get().InReview);
  ExpectLog("❌ Failed to fetch remote config.");
  EXPECT_EQ(Logged("❌"), 4);
}

TEST_F(Analytics, TheCallsOfferedToOtherGamesReachTheirClients) {
  faults.clear();
  data.Write("remote-config.json", R"({"MaxRetryLoadAd": 5})");
  Launch();
  Step(10);
  const Ref<FirebaseManager> firebase = FirebaseManager::Instance();
  firebase->LogButtonClick("Play");
  firebase->RateGame(5);
  firebase->SetUserProperty("tier", "gold");
  // A blank name is dropped, so one property is recorded below.
  firebase->SetUserProperty(" ", "ignored");
  EXPECT_THAT(Events("button_click"), ElementsAre(R"({"button_name":"Play"})"));
  EXPECT_THAT(Events("rate_game"), ElementsAre(R"({"rate":5})"));
  const std::vector<Json> properties = Records<LocalAnalytics>("property");
  ASSERT_EQ(properties.size(), 1U);
  EXPECT_EQ(properties[0]["value"], "gold");
  EXPECT_EQ(firebase->GetRemoteConfigInt("MaxRetryLoadAd"), 5);

  const Ref<CrashlyticsManager> crashes = CrashlyticsManager::Instance();
  // User ids may already be on record by now, so the test looks at the increase: the empty id adds
  // nothing, "cook-1" adds one.
  const size_t usersBefore = Records<LocalCrashReports>("user").size();
  crashes->SetUserId("");
  crashes->SetUserId("cook-1");
  crashes->LogNonFatal(std::runtime_error("burnt"));
  const std::vector<Json> users = Records<LocalCrashReports>("user"), reports = Records<LocalCrashReports>("report");
  ASSERT_EQ(users.size(), usersBefore + 1);
  EXPECT_EQ(users.back()["id"], "cook-1");
  ASSERT_EQ(reports.size(), 1U);
  EXPECT_EQ(reports[0]["message"], "burnt");
}

TEST_F(Analytics, OnlyErrorsBecomeCrashReports) {
  Boot();
  Log::Warning("warm");
  Log::Write(engine::LogLevel::Exception, "hot");
  Log::Error("hot pan");
  Log::Error("\t");
  const std::vector<Json> records = Records<LocalCrashReports>();
  // Two records for each of the two errors, a log line and then a report. The warning and the line
  // at Exception level add none. An error of mere white space gets the general text "Host
  // LogError" as its report's message.
  ASSERT_EQ(records.size(), 4U);
  EXPECT_EQ(records[0]["line"], "Host LogError: hot pan\n");
  EXPECT_EQ(records[1]["message"], "hot pan");
  EXPECT_EQ(records[3]["message"], "Host LogError");
  ExpectLog("hot");
  ExpectLog("\t");
}

TEST_F(Analytics, LeavingASceneReportsTheRealTimeSinceItsLastLoad) {
  options.contentOverrides["Scenes/Extra.yaml"] = "- name: Extra";
  Boot();
  Open("- name: Thing", "A");
  Run(5);
  // Loading the same scene again reports a view but no engagement, and restarts the clock: 12.5
  // seconds are expected later, not 17.5.
  Open("- name: Thing", "A");
  Time::SetScale(0);
  // A scene loaded additively neither counts as a view nor ends the stay in A. As the time scale
  // is 0, the seconds have to come from real time.
  Scenes::Load("Extra", engine::LoadMode::Additive);
  Run(12.5);
  Open("- name: Thing", "B");

  const std::string viewOfA = R"({"screen_name":"A","screen_class":"A"})";
  EXPECT_THAT(Events("screen_view"), ElementsAre(viewOfA, viewOfA, R"({"screen_name":"B","screen_class":"B"})"));
  ASSERT_EQ(Events("scene_engagement").size(), 1U);
  const Json engagement = Json::Parse(Events("scene_engagement")[0]);
  EXPECT_EQ(engagement["scene_name"], "A");
  EXPECT_NEAR(engagement["seconds_spent"].Number(), 12.5, 0.1);
}

TEST_F(Analytics, FunnelStepsAreNumberedPerFunnel) {
  Boot();
  // An index of -1 comes out as 0, and the caller's own "step_index" does not replace the number.
  FunnelTracker::LogStep("pie", "roll", -1, {{"step_index", "mine"}});
  FunnelTracker::LogFunnelStart("pie");
  // A step with a blank name is not sent and uses up no number, so "bake" is 1. "chop" gets 0 from
  // the count of its own funnel.
  FunnelTracker::LogStep("pie", " ");
  FunnelTracker::LogStep("soup", "chop");
  FunnelTracker::LogStep("pie", "bake");
  FunnelTracker::LogFunnelComplete("pie");
  std::vector<int64_t> indices;
  for (const std::string& step : Events("funnel_step")) indices.push_back(Json::Parse(step)["step_index"].Integer(-1));
  // Six calls give five events. Completion takes the largest 32-bit signed integer, so it sorts
  // behind any numbered step.
  EXPECT_THAT(indices, ElementsAre(0, 0, 0, 1, 2147483647));
}

}  // namespace
}  // namespace test

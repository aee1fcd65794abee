/*
 * Checks the notification components against services that only record what they are told.
 * Recorded holds a handler built on those services, and RecordedBridge directs its scene object to
 * that handler in place of the framework's own. A launch starts with a new Recorded, while what
 * the framework has stored carries over, and the tests use this difference to see what is
 * remembered.
 */
#include "framework/kestrova_manager.h"
#include "framework/notifications/notification_components.h"
#include "framework/notifications/notification_handler.h"
#include "tests/support/test_app.h"

namespace Kestrova::Notifications::Api {
namespace {

struct RecordingService : NullLocalNotificationService {
  struct Reminder {
    DateTime at;
    NotificationRepeatInterval interval;
    std::string title;
  };

  bool GetEnabledState() const override { return enabled; }
  void SetEnabledState(bool isEnabled) override { enabled = isEnabled; }
  void ScheduleRepeatingNotification(DateTime at, NotificationRepeatInterval interval, const Notification& n) override {
    reminders.push_back({at, interval, n.Title});
  }

  bool enabled = false;
  std::vector<Reminder> reminders;
};

struct Recorded : RunState<Recorded> {
  // The handler owns both services; these plain pointers let the tests look inside and are valid
  // as long as the handler lives. They must stay declared before it, because its initializer reads
  // them.
  RecordingService* local = new RecordingService;
  IRemoteNotification* remote = new NullRemoteNotificationService;
  NotificationHandler handler{std::unique_ptr<ILocalNotification>(local), std::unique_ptr<IRemoteNotification>(remote)};
};

struct RecordedBridge : NotificationBridgeBase {
  INotificationHandler& Handler() const override { return Recorded::Get().handler; }
};

/// Stands in for the game's component of that name.
struct Toggle : Component {};

struct NotificationsTest : test::AppTest {
  NotificationsTest() {
    RegisterNotifications(registry);
    // The framework's toggle button looks for a component named Toggle on its object, which the
    // game has to supply.
    registry.Add<RecordedBridge, Toggle>();
  }
};

TEST_F(NotificationsTest, TheSwitchStartsOnAndIsRememberedAcrossARestart) {
  Open(
      "- {name: Off, size: [200, 200], Toggle: {}, NotificationToggleButton: {},"
      "   Button: {OnClick: [self.OnValueChanged(false)]}}");
  // The recording service begins disabled, so the handler must have switched it on.
  EXPECT_TRUE(Recorded::Get().local->enabled);
  Tap("Off");

  Launch();
  EXPECT_FALSE(Recorded::Get().local->enabled);
  Recorded::Get().handler.SetEnabledState(true);
  EXPECT_TRUE(Recorded::Get().local->enabled);
}

TEST_F(NotificationsTest, AToggleButtonNeedsTheGamesToggle) {
  Open("- NotificationToggleButton: {}");
  ExpectLog("needs a Toggle");
}

TEST_F(NotificationsTest, TheReminderIsScheduledOncePerInstallation) {
  using namespace std::chrono;
  options.utcOffset = 3600;
  // With the notification set to none, nothing is scheduled and the first-launch mark stays unset,
  // so the next scene can still schedule.
  Open("- RecordedBridge: {RepeatableNotification: none}");
  EXPECT_FALSE(NotificationBridgeBase::FirstNotificationLaunched());

  Open("- RecordedBridge: {}");
  ASSERT_EQ(Recorded::Get().local->reminders.size(), 1U);
  const RecordingService::Reminder reminder = Recorded::Get().local->reminders[0];
  // The time is local: at an offset of 3600 seconds, 13:00 here is 12:00 UTC.
  EXPECT_TRUE(reminder.at == local_days(2026y / January / 4) + 13h);
  EXPECT_EQ(reminder.interval, NotificationRepeatInterval::WEEK);
  EXPECT_EQ(reminder.title, "Time to have some fun?");

  // The list starts empty in this launch, so it stays empty only if the stored mark prevents a
  // second reminder.
  Launch("Fixture");
  Step(2);
  EXPECT_TRUE(Recorded::Get().local->reminders.empty());
}

TEST_F(NotificationsTest, ThePlainBridgeSchedulesThroughTheFrameworksOwnHandlerAndStays) {
  Open("- {name: Bridge, NotificationBridgeBase: {}, NotificationToAnalytics: {_debug: true}}");
  EXPECT_TRUE(NotificationBridgeBase::FirstNotificationLaunched());
  Find("Bridge")->Send("LaunchedWithRemote");
  // Opening another scene would normally remove Bridge; it has to survive the change.
  Open("- {name: Later}", "Later");
  EXPECT_TRUE(Find("Bridge")->IsActiveInHierarchy());
}

TEST_F(NotificationsTest, ServiceEventsAreLoggedWithoutTheDeviceToken) {
  Launch();
  // Raises a registration with both a token and an error. The error text must reach the log, the
  // token must not.
  Recorded::Get().remote->OnFinishedRegister.Raise("secret-token", "late");
  Recorded::Get().local->OnNotificationClickedEvent.Raise(NotificationBuilder().SetTitle("Tea").SetText("now").Build());
  EXPECT_EQ(Logged("secret-token"), 0);
  EXPECT_EQ(Logged("|| error : late"), 1);
  EXPECT_EQ(Logged("OnLocalNotificationClickedEvent - Notification : Tea now"), 1);
}

}  // namespace
}  // namespace Kestrova::Notifications::Api

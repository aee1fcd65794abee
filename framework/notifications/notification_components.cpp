/*
 * Schedules a repeating reminder on the first run, reports launches from a notification to
 * analytics, and passes an on/off toggle to the handler. The components share no state with each
 * other and reach their services through KestrovaManager. A flag in Prefs tells later runs that
 * the reminder has already been scheduled.
 */
#include "framework/notifications/notification_components.h"

#include "engine/content/registry.h"
#include "engine/storage/prefs.h"
#include "framework/kestrova_manager.h"

namespace Kestrova::Notifications::Api {
namespace {

constexpr std::chrono::days kFirstReminderAfter{3};

// Adds the UTC offset in seconds to the wall clock, since DateTime holds local time: 12:00 UTC
// with an offset of 7200 gives 14:00. The cast drops fractions of a second.
DateTime LocalNow() {
  return DateTime(std::chrono::seconds(static_cast<int64_t>(Time::WallNow()) + Time::UtcOffset()));
}

}  // namespace

void NotificationSetup::Describe(Schema<NotificationSetup>& schema) {
  schema.Optional(MEMBER(Title), MEMBER(Text), MEMBER(AndroidTickerText), MEMBER(Interval));
}

void NotificationBridgeBase::Describe(Schema<NotificationBridgeBase>& schema) {
  schema.Optional(MEMBER(RepeatableNotification), MEMBER(OnLaunchedWithLocalNotification),
                  MEMBER(OnLaunchedWithRemoteNotification));
}

bool NotificationBridgeBase::FirstNotificationLaunched() { return engine::Prefs::GetInt(FirstLaunchedKey) != 0; }

void NotificationBridgeBase::SetFirstNotificationLaunched(bool launched) {
  engine::Prefs::SetInt(FirstLaunchedKey, launched ? 1 : 0);
}

INotificationHandler& NotificationBridgeBase::Handler() const { return KestrovaManager::NotificationHandler(); }

void NotificationBridgeBase::OnFirstFrame() {
  Owner()->KeepAcrossScenes();
  // Without a configured reminder the flag stays clear, so one that is configured later still gets
  // scheduled.
  if (FirstNotificationLaunched() || !RepeatableNotification) return;
  Handler().ScheduleRepeatingNotification(LocalNow() + kFirstReminderAfter, RepeatableNotification->Interval,
                                          CreateNotification(*RepeatableNotification));
  // Set last, so that an exception while scheduling leaves the flag clear and the next start tries
  // again.
  SetFirstNotificationLaunched(true);
}

// Build returns a reference into a temporary builder, so the result must be returned by value; a
// reference would dangle.
Notification NotificationBridgeBase::CreateNotification(const NotificationSetup& setup) const {
  return Handler().CreateNotification().SetTitle(setup.Title).SetText(setup.Text).Build();
}

void NotificationToAnalytics::Describe(Schema<NotificationToAnalytics>& schema) {
  schema.Optional(MEMBER(_debug)).Methods(MEMBER(LaunchedWithLocal), MEMBER(LaunchedWithRemote));
}

void NotificationToAnalytics::OnFirstFrame() {
  if (_debug) LaunchedWithLocal();
}

void NotificationToAnalytics::Send(std::string_view action) {
  KestrovaManager::AnalyticsHandler().LogEvent("Launched With Notification", action, {}, 0);
}

void RegisterNotifications(Registry& registry) {
  registry.Add<NotificationBridgeBase, NotificationToAnalytics, UI::NotificationToggleButton>();
}

}  // namespace Kestrova::Notifications::Api

namespace Kestrova::Notifications::UI {

void NotificationToggleButton::OnValueChanged(bool isEnabled) {
  KestrovaManager::NotificationHandler().SetEnabledState(isEnabled);
}

}  // namespace Kestrova::Notifications::UI

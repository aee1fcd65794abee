/*
 * Turns catalogue entries into what scheduling needs: an identity, and time spans summed from
 * separate day, hour and minute fields. The descriptions make each field optional and have the
 * time of day checked, and NotificationManager works from the filtered list.
 */
#include "sdk/notifications/notification_data.h"

#include "sdk/core/text.h"

namespace ZelvoSDK::Notifications {
namespace {

// The parts need not be normalised: 0 days, 1 hour and 90 minutes give 9000 seconds.
std::chrono::seconds Span(int days, int hours, int minutes) {
  return std::chrono::days(days) + std::chrono::hours(hours) + std::chrono::minutes(minutes);
}

// Empty text means valid. The schedule mode is not consulted, so an hour of 24 is refused on a
// delayed reminder too.
std::string CheckTimeOfDay(const NotificationItem& item) {
  const bool valid = item.hourOfDay >= 0 && item.hourOfDay < 24 && item.minuteOfHour >= 0 && item.minuteOfHour < 60;
  return valid ? "" : "hourOfDay runs from 0 to 23 and minuteOfHour from 0 to 59";
}

}  // namespace

void NotificationItem::Describe(Schema<NotificationItem>& schema) {
  schema.Optional(MEMBER(id), MEMBER(enabled), MEMBER(notificationTitle), MEMBER(notificationMessage))
      .Optional(MEMBER(scheduleMode), MEMBER(delayDays), MEMBER(delayHours), MEMBER(delayMinutes))
      .Optional(MEMBER(hourOfDay), MEMBER(minuteOfHour), MEMBER(repeatDays), MEMBER(repeatHours), MEMBER(repeatMinutes))
      .Optional(MEMBER(channelId), MEMBER(channelName))
      .Check(CheckTimeOfDay);
}

// The title is used before it is localized, so the id survives a change of language. Entries that
// share a title and have no id replace each other.
std::string NotificationItem::Id() const { return Core::IfBlank(id, notificationTitle); }

std::chrono::seconds NotificationItem::Delay() const { return Span(delayDays, delayHours, delayMinutes); }

std::chrono::seconds NotificationItem::RepeatInterval() const { return Span(repeatDays, repeatHours, repeatMinutes); }

void NotificationData::Describe(Schema<NotificationData>& schema) { schema.Optional(MEMBER(notifications)); }

List<NotificationItem> NotificationData::EnabledItems() const {
  // A copy, so the catalogue itself keeps its disabled entries.
  List<NotificationItem> items = notifications;
  std::erase_if(items, [](const NotificationItem& item) { return !item.enabled; });
  return items;
}

}  // namespace ZelvoSDK::Notifications

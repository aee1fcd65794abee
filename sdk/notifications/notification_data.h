// Settings/NotificationData.yaml: the catalogue of the app's reminders.
#pragma once

#include <chrono>
#include <string>

#include "engine/prelude.h"

namespace ZelvoSDK::Notifications {

enum class NotificationScheduleMode {
  DelayFromNow,  ///< Once, after the app has been left alone for the delay.
  DailyAtTime,
  RepeatingInterval,  ///< After the delay from the app's start, then at every interval.
};
ENUM_NAMES(NotificationScheduleMode, DelayFromNow, DailyAtTime, RepeatingInterval)

struct NotificationItem {
  static void Describe(Schema<NotificationItem>& schema);

  /// What cancels or replaces the reminder later: `id`, or else the title.
  std::string Id() const;
  std::chrono::seconds Delay() const;
  std::chrono::seconds RepeatInterval() const;

  std::string id;
  bool enabled = true;
  std::string notificationTitle = "Default Title";
  std::string notificationMessage = "Default Message";
  NotificationScheduleMode scheduleMode = NotificationScheduleMode::DelayFromNow;
  int delayDays = 0, delayHours = 0, delayMinutes = 5;
  int hourOfDay = 20, minuteOfHour = 0;  ///< Local time.
  int repeatDays = 0, repeatHours = 1, repeatMinutes = 0;
  /// A channel of its own lets the user mute this reminder alone; blank is the shared one.
  std::string channelId, channelName;
};

struct NotificationData {
  static constexpr const char* kAsset = "NotificationData";
  static void Describe(Schema<NotificationData>& schema);

  List<NotificationItem> EnabledItems() const;

  List<NotificationItem> notifications;
};

}  // namespace ZelvoSDK::Notifications

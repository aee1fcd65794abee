// The framework's notification API. It has no working service here: the game's reminders come from the SDK.
#pragma once

#include <chrono>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/prelude.h"

namespace Kestrova::Notifications::Api {

/// In the device's time zone.
using DateTime = std::chrono::local_seconds;

enum class NotificationRepeatInterval { NONE, MINUTE, HOUR, DAY, WEEK, MONTH, YEAR };
ENUM_NAMES(NotificationRepeatInterval, NONE, MINUTE, HOUR, DAY, WEEK, MONTH, YEAR)

struct Notification {
  std::string Title;
  std::string Text;
  std::map<std::string, std::string> UserData;
};

class NotificationBuilder {
 public:
  NotificationBuilder& SetTitle(std::string title) {
    _notification.Title = std::move(title);
    return *this;
  }
  NotificationBuilder& SetText(std::string text) {
    _notification.Text = std::move(text);
    return *this;
  }
  /// Throws when `key` is taken.
  NotificationBuilder& AddUserData(const std::string& key, std::string value) {
    if (!_notification.UserData.emplace(key, std::move(value)).second) {
      throw std::invalid_argument("Duplicate key : " + key);
    }
    return *this;
  }

  /// The builder's own record, not a copy.
  const Notification& Build() const { return _notification; }

 private:
  Notification _notification;
};

/// What can be asked of the local service, and so of the handler.
class INotificationScheduler {
 public:
  virtual ~INotificationScheduler() = default;
  virtual void PostLocalNotification(const Notification& notification) = 0;
  virtual void ScheduleNotification(DateTime dateTime, const Notification& notification) = 0;
  virtual void ScheduleRepeatingNotification(DateTime dateTime, NotificationRepeatInterval interval,
                                             const Notification& notification) = 0;
  virtual void CancelNotification(std::string_view notificationID) = 0;
  virtual void CancelAllNotifications() = 0;
};

class INotificationService {
 public:
  virtual ~INotificationService() = default;
  virtual bool GetEnabledState() const = 0;
  /// The service must honour this: the handler passes every request on.
  virtual void SetEnabledState(bool isEnabled) = 0;

  Event<const Notification&> OnNotificationClickedEvent;
  Event<const Notification&> OnNotificationReceivedEvent;
};

class ILocalNotification : public INotificationService, public INotificationScheduler {};

class IRemoteNotification : public INotificationService {
 public:
  virtual void RegisterForRemoteNotifications() = 0;
  virtual void UnRegisterForRemoteNotifiations() = 0;

  /// With the device token and an error text.
  Event<const std::string&, const std::string&> OnFinishedRegister;
};

class INotificationHandler : public INotificationScheduler {
 public:
  /// The switch is remembered between runs, and starts on.
  virtual void SetEnabledState(bool isEnabled) = 0;
  virtual bool GetEnabledState() const = 0;
  virtual NotificationBuilder CreateNotification() const = 0;
};

}  // namespace Kestrova::Notifications::Api

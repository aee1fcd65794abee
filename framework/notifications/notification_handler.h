// The notification handler, the do-nothing services under it, and the factories that supply them.
#pragma once

#include <memory>

#include "framework/common/factory.h"
#include "framework/notifications/notifications.h"

namespace Kestrova::Notifications::Api {

// Every posting, scheduling and cancelling request goes to the local service alone. The remote
// service gets the switch and has its events logged, but the handler does not ask it to register.
class NotificationHandler final : public INotificationHandler, engine::Referent {
 public:
  /// A do-nothing service stands in for one that is missing.
  NotificationHandler(std::unique_ptr<ILocalNotification> localNotification,
                      std::unique_ptr<IRemoteNotification> remoteNotification);

  void SetEnabledState(bool isEnabled) override;
  bool GetEnabledState() const override;
  // Each call gives a new, empty builder by value, so no title, text or user data carries over
  // from an earlier notification.
  NotificationBuilder CreateNotification() const override { return {}; }

  void PostLocalNotification(const Notification& notification) override {
    _localNotificationService->PostLocalNotification(notification);
  }
  // The time is passed on unchanged, so callers must give it in the device's time zone, as
  // DateTime requires.
  void ScheduleNotification(DateTime dateTime, const Notification& notification) override {
    _localNotificationService->ScheduleNotification(dateTime, notification);
  }
  void ScheduleRepeatingNotification(DateTime dateTime, NotificationRepeatInterval interval,
                                     const Notification& notification) override {
    _localNotificationService->ScheduleRepeatingNotification(dateTime, interval, notification);
  }
  void CancelNotification(std::string_view notificationID) override {
    _localNotificationService->CancelNotification(notificationID);
  }
  void CancelAllNotifications() override { _localNotificationService->CancelAllNotifications(); }

 private:
  void TellServices(bool isEnabled);
  void LogNotificationsOf(INotificationService& service, std::string_view kind);

  // Owned by the handler and not null once the constructor has run; the methods above dereference
  // both without a check.
  std::unique_ptr<ILocalNotification> _localNotificationService;
  std::unique_ptr<IRemoteNotification> _remoteNotificationService;
};

// Accepts each request and drops it. It reports itself as disabled whatever it was told: after
// SetEnabledState(true) the handler answers true from Prefs, while this service still answers
// false.
class NullLocalNotificationService : public ILocalNotification {
 public:
  bool GetEnabledState() const override { return false; }
  void SetEnabledState(bool) override {}
  void PostLocalNotification(const Notification&) override {}
  void ScheduleNotification(DateTime, const Notification&) override {}
  void ScheduleRepeatingNotification(DateTime, NotificationRepeatInterval, const Notification&) override {}
  void CancelNotification(std::string_view) override {}
  void CancelAllNotifications() override {}
};

// Registering does nothing and raises no OnFinishedRegister, so a listener gets neither a token
// nor an error from it.
class NullRemoteNotificationService : public IRemoteNotification {
 public:
  bool GetEnabledState() const override { return false; }
  void SetEnabledState(bool) override {}
  void RegisterForRemoteNotifications() override {}
  void UnRegisterForRemoteNotifiations() override {}
};

// The do-nothing service is both the base's second type argument and the one type that the
// constructor registers.
class LocalNotificationFactory final
    : public Common::Impl::DefaultFactoryBase<ILocalNotification, NullLocalNotificationService> {
 public:
  LocalNotificationFactory() { Register<NullLocalNotificationService>(); }
};

// Built like the local factory, with the remote interface and its do-nothing service.
class RemoteNotificationFactory final
    : public Common::Impl::DefaultFactoryBase<IRemoteNotification, NullRemoteNotificationService> {
 public:
  RemoteNotificationFactory() { Register<NullRemoteNotificationService>(); }
};

}  // namespace Kestrova::Notifications::Api

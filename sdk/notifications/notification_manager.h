// Schedules the catalogue's reminders: the recurring ones at start, the delayed ones only while the app is away.
#pragma once

#include <functional>
#include <set>

#include "platform/notifications.h"
#include "sdk/core/bootstrap.h"
#include "sdk/notifications/notification_data.h"

namespace ZelvoSDK::Notifications {

/// Which reminder a notification is, and where it shows. All may be blank.
struct ReminderKeys {
  std::string id, channelId, channelName;
};

class NotificationManager : public Core::SDKSingleton<NotificationManager>, public Core::IBootstrapService {
 public:
  static constexpr const char* AndroidChannelId = "zl_default_channel";
  static constexpr const char* AndroidIdPrefsPrefix = "ZLNotif_AndroidId_";

  struct Session : RunState<Session> {
    std::string AndroidSmallIconId, AndroidLargeIconId;
    /// Applied to the catalogue's titles and messages.
    std::function<std::string(const std::string&)> LocalizeText;
    std::set<std::string> registeredChannels;
  };

  static void ResetSession() { Session::Get() = {}; }
  static void Bootstrap() { Instance(); }

  std::string ServiceName() const override { return "Notifications"; }
  bool IsReady() const override { return true; }
  void Init() override {}

  // Each replaces the reminder of the same id and gives back the id, which is a new one when it was blank.
  std::string Schedule(std::string title, std::string message, std::chrono::seconds delay, ReminderKeys keys = {});
  std::string ScheduleDailyAt(std::string title, std::string message, int hourOfDay, int minuteOfHour,
                              ReminderKeys keys = {});
  /// Repeats at most once a minute.
  std::string ScheduleRepeating(std::string title, std::string message, std::chrono::seconds initialDelay,
                                std::chrono::seconds repeatEvery, ReminderKeys keys = {});

  void Cancel(const std::string& id);
  void CancelAll();

 private:
  void OnCreated() override;
  void OnPause(bool paused) override;
  void OnDestroyed() override { Core::BootstrapController::Unregister(this); }

  void OpenChannel();
  void ScheduleItem(const NotificationItem& item);
  std::string Send(platform::Notification notification, ReminderKeys keys);

  bool platformAvailable = true;
};

void RegisterNotifications(Registry& registry);

}  // namespace ZelvoSDK::Notifications

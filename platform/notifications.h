// The device's notification service: reminders that show while the app is closed. Any call may throw.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace platform {

struct NotificationChannel {
  static constexpr int kDefaultImportance = 3;

  std::string id, name, description;
  int importance = kDefaultImportance;
};

struct Notification {
  std::string title, text;
  std::chrono::sys_seconds fireTime;
  std::optional<std::chrono::seconds> repeatInterval;
  std::string smallIcon, largeIcon;
};

class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual bool HasPermission(const std::string& permission) const = 0;
  virtual void RequestPermission(const std::string& permission) = 0;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  /// The id that comes back stays valid across runs.
  virtual int Send(const Notification& notification, const std::string& channelId) = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAllScheduled() = 0;
};

}  // namespace platform

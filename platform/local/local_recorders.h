// The local clients that only keep a record: each writes what a real one would send to a file in the data folder.
#pragma once

#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/local/json_lines.h"
#include "platform/notifications.h"

namespace platform::local {

/// Records nothing until collection is switched on.
class LocalAnalytics : public Analytics {
 public:
  static constexpr const char* kFile = "analytics.jsonl";

  /// A fault on "analytics.check" fails the check; one on "analytics.dependencies" makes it answer "not available",
  /// or fail when it is to throw.
  void CheckDependencies(std::function<void(const Failure&, bool)> answer) override;
  void SetCollectionEnabled(bool enabled) override;
  void LogEvent(const std::string& name, const ParameterMap& parameters) override;
  void SetUserId(const std::string& id) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;

 private:
  void Record(std::string_view type, Json::Object fields);

  JsonLines file{kFile};
  bool collecting = false;
};

/// No server sends anything here, so its two events are raised only from outside.
class LocalCloudMessaging : public CloudMessaging {
 public:
  static constexpr const char* kFile = "messaging.jsonl";

  void Subscribe(const std::string& topic, Completion done) override;

 private:
  JsonLines file{kFile};
};

class LocalCrashReports : public CrashReports {
 public:
  static constexpr const char* kFile = "crashes.jsonl";

  void SetUncaughtExceptionsFatal(bool fatal) override;
  void SetUserId(const std::string& id) override;
  void Log(const std::string& line) override;
  void RecordNonFatal(const std::exception& error) override;

 private:
  JsonLines file{kFile};
};

class LocalAttribution : public Attribution {
 public:
  static constexpr const char* kFile = "attribution.jsonl";

  void SetDebugLogging(bool enabled) override { debugLogging = enabled; }
  void Initialize(const std::string& developerKey, const std::string& appId) override;
  void EnableConsentDataCollection(bool enabled) override { consentData = enabled; }
  void Start() override;
  std::string InstallId() override;
  void LogAdRevenue(const AdRevenueData& data, const TextMap& parameters) override;

 private:
  JsonLines file{kFile};
  bool debugLogging = false, consentData = false;
  bool initialized = false, started = false;
};

/// Nothing is ever shown. A permission is granted as soon as it is requested.
class LocalNotifications : public Notifications {
 public:
  static constexpr const char* kFile = "notifications.jsonl";

  bool HasPermission(const std::string& permission) const override;
  void RequestPermission(const std::string& permission) override;
  void RegisterChannel(const NotificationChannel& channel) override;
  int Send(const Notification& notification, const std::string& channelId) override;
  void Cancel(int id) override;
  void CancelAllScheduled() override;

 private:
  JsonLines file{kFile};
};

}  // namespace platform::local

// The analytics client and the three that come with it: remote configuration, cloud messages and crash reports.
// Any call may throw.
#pragma once

#include <exception>

#include "engine/core/event.h"
#include "platform/completion.h"
#include "platform/json.h"
#include "platform/parameters.h"

namespace platform {

class Analytics {
 public:
  virtual ~Analytics() = default;

  /// Until this has answered `available`, neither this client nor those of configuration and messages may be used.
  virtual void CheckDependencies(std::function<void(const Failure& failure, bool available)> answer) = 0;

  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name, const ParameterMap& parameters) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  /// The values of keys that the server does not send.
  virtual void SetDefaults(Json::Object defaults, Completion done) = 0;
  virtual void Fetch(double maxCacheAgeSeconds, Completion done) = 0;
  /// Fetched values show only after this.
  virtual void Activate(Completion done) = 0;

  // An unknown key reads as false, 0 or the empty text.
  virtual bool Flag(const std::string& key) const = 0;
  virtual int64_t Integer(const std::string& key) const = 0;
  virtual double Number(const std::string& key) const = 0;
  virtual std::string Text(const std::string& key) const = 0;
};

struct CloudMessage {
  struct Notice {
    std::string title, body;
  };

  Json::Object data;
  std::optional<Notice> notification;
};

class CloudMessaging {
 public:
  virtual ~CloudMessaging() = default;

  virtual void Subscribe(const std::string& topic, Completion done) = 0;

  engine::Event<const std::string&> tokenReceived;
  engine::Event<const CloudMessage&> messageReceived;
};

class CrashReports {
 public:
  virtual ~CrashReports() = default;

  virtual void SetUncaughtExceptionsFatal(bool fatal) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  /// A line that goes with the next report.
  virtual void Log(const std::string& line) = 0;
  virtual void RecordNonFatal(const std::exception& error) = 0;
};

}  // namespace platform

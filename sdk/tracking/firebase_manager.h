// The one entry point for analytics events, and the reader of remote configuration. It never throws at its callers.
#pragma once

#include <deque>
#include <optional>

#include "platform/completion.h"
#include "sdk/core/bootstrap.h"
#include "sdk/tracking/ad_revenue_context.h"

namespace ZelvoSDK::Tracking {

class FirebaseManager : public Core::SDKSingleton<FirebaseManager>, public Core::IBootstrapService {
 public:
  static void Bootstrap() { Instance(); }

  std::string ServiceName() const override { return "Firebase"; }
  bool IsReady() const override { return isFirebaseReady; }
  void Init() override {}
  bool IsReadyForEvents() const { return isFirebaseReady; }

  /// Until the service is ready, the newest 512 events wait.
  void LogEvent(const std::string& eventName, ParameterMap parameters = {});
  void LogButtonClick(const std::string& buttonName);
  void RateGame(int rate);

  /// Logs "ad_revenue_paid".
  void OnAdRevenuePaidEvent(double revenue, const std::string& currencyCode, const std::string& networkName,
                            const std::string& adUnitId, const std::string& placement, const std::string& adFormat,
                            int attemptId, const AdRevenueContext* context = nullptr);
  /// Also queues the attribution record.
  void OnAdRevenuePaidEvent(double revenue, const std::string& currencyCode, const AdSource& responseInfo,
                            const std::string& adUnitId, const std::string& placement, const std::string& adFormat,
                            int attemptId);

  void SetUserProperty(const std::string& name, const std::string& value);
  void SetAnalyticsCollectionEnabled(bool enabled);

  // Nothing, and 0, until a fetch has been activated.
  std::optional<std::string> GetRemoteConfigString(const std::string& key) const;
  int GetRemoteConfigInt(const std::string& key) const;

 private:
  struct QueuedEvent {
    std::string name;
    ParameterMap parameters;
  };

  void OnCreated() override;
  void OnDestroyed() override;

  void OnDependenciesChecked(const platform::Failure& failure, bool available);
  void FetchRemoteConfig();
  void OnRemoteConfigFetched(const platform::Failure& failure);
  void SetUpMessaging();
  void ReportRetention();
  static Routine LinkUserId();

  bool isFirebaseReady = false;
  bool isRemoteConfigFetched = false;
  std::deque<QueuedEvent> eventQueue;
  std::optional<bool> pendingAnalyticsCollectionEnabled;
};

/// FirebaseManager::LogEvent on the instance; nothing once the app is quitting.
void LogEvent(const std::string& eventName, ParameterMap parameters = {});

}  // namespace ZelvoSDK::Tracking

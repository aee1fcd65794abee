// The framework's own analytics channel. Its only back end drops everything; live analytics go through the SDK.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/prelude.h"
#include "framework/common/factory.h"

namespace Kestrova::Analytics::Api {

/// What can be reported: the same for a handler and for the service behind it.
class IAnalyticsReporter {
 public:
  virtual ~IAnalyticsReporter() = default;
  virtual void LogEvent(std::string_view eventCategory, std::string_view eventAction, std::string_view eventLabel,
                        int64_t value) = 0;
  virtual void LogException(std::string_view exceptionDescription, bool isFatal) = 0;
  virtual void LogScreen(std::string_view title) = 0;
  virtual void LogSocial(std::string_view socialNetwork, std::string_view socialAction,
                         std::string_view socialTarget) = 0;
  virtual void StartSession() = 0;
  virtual void StopSession() = 0;
};

/// What components call.
class IAnalyticsHandler : public IAnalyticsReporter {};
/// A back end.
class IAnalyticsService : public IAnalyticsReporter {};

class NullAnalyticsService : public IAnalyticsService {
 public:
  void LogEvent(std::string_view, std::string_view, std::string_view, int64_t) override {}
  void LogException(std::string_view, bool) override {}
  void LogScreen(std::string_view) override {}
  void LogSocial(std::string_view, std::string_view, std::string_view) override {}
  void StartSession() override {}
  void StopSession() override {}
};

class AnalyticsServiceFactory final : public Common::Impl::DefaultFactoryBase<IAnalyticsService, NullAnalyticsService> {
 public:
  AnalyticsServiceFactory() { Register<NullAnalyticsService>(); }
};

/// Forwards to one service. Making it also makes the object that opens and closes the run's session.
class AnalyticsHandler final : public IAnalyticsHandler {
 public:
  explicit AnalyticsHandler(std::unique_ptr<IAnalyticsService> service);

  IAnalyticsService& AnalyticsService() const { return *_analyticsService; }

  void LogEvent(std::string_view category, std::string_view action, std::string_view label, int64_t value) override {
    _analyticsService->LogEvent(category, action, label, value);
  }
  void LogException(std::string_view description, bool isFatal) override {
    _analyticsService->LogException(description, isFatal);
  }
  void LogScreen(std::string_view title) override { _analyticsService->LogScreen(title); }
  void LogSocial(std::string_view network, std::string_view action, std::string_view target) override {
    _analyticsService->LogSocial(network, action, target);
  }
  void StartSession() override { _analyticsService->StartSession(); }
  void StopSession() override { _analyticsService->StopSession(); }

 private:
  std::unique_ptr<IAnalyticsService> _analyticsService;
};

class AnalyticsBehaviourBase : public Component {
 protected:
  AnalyticsBehaviourBase() = default;
  void OnFirstFrame() override;

  IAnalyticsHandler* _analytics = nullptr;  ///< Set from the first frame on.
};

class AnalyticsBehaviourSession final : public AnalyticsBehaviourBase {
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;
};

void RegisterAnalytics(Registry& registry);

}  // namespace Kestrova::Analytics::Api

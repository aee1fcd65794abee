#include "framework/analytics/analytics.h"

#include "engine/content/registry.h"
#include "framework/kestrova_manager.h"

namespace Kestrova::Analytics::Api {

AnalyticsHandler::AnalyticsHandler(std::unique_ptr<IAnalyticsService> service) : _analyticsService(std::move(service)) {
  Object::Create("AnalyticsBehaviourSession")->Add<AnalyticsBehaviourSession>();
}

void AnalyticsBehaviourBase::OnFirstFrame() { _analytics = &KestrovaManager::AnalyticsHandler(); }

// The services are often first touched by a scene load, which would take this object along before its first frame.
void AnalyticsBehaviourSession::OnCreated() { Owner()->KeepAcrossScenes(); }

void AnalyticsBehaviourSession::OnFirstFrame() {
  AnalyticsBehaviourBase::OnFirstFrame();
  _analytics->StartSession();
}

void AnalyticsBehaviourSession::OnDestroyed() {
  if (_analytics) _analytics->StopSession();
}

void RegisterAnalytics(Registry& registry) { registry.Add<AnalyticsBehaviourSession>(); }

}  // namespace Kestrova::Analytics::Api

/*
 * Turns scene loads, screen views and funnel steps into analytics events. A load that is not
 * additive passes from OnSceneLoaded to TrackSceneEnter, which closes the visit to the old scene
 * and hands the new name to ScreenTracker. The open visit and the funnels' counters outlast a call
 * in two RunState structs.
 */
#include "sdk/tracking/trackers.h"

#include <limits>
#include <map>

#include "sdk/core/text.h"
#include "sdk/tracking/firebase_manager.h"

namespace ZelvoSDK::Tracking {
namespace {

struct Visit : RunState<Visit> {
  std::string currentScene;
  double sceneEnteredAtRealtime = 0;
  Subscription sceneLoads;
};

struct Funnels : RunState<Funnels> {
  std::map<std::string, int> nextStepIndex;
};

}  // namespace

// The subscription is held in the Visit state, so the listener lasts as long as that state keeps
// it.
void SceneFunnelTracker::Bootstrap() { Visit::Get().sceneLoads = Scenes::Loaded().Subscribe(OnSceneLoaded); }

void SceneFunnelTracker::OnSceneLoaded(const engine::SceneInfo& scene, engine::LoadMode mode) {
  if (mode != engine::LoadMode::Additive) TrackSceneEnter(scene.name);
}

void SceneFunnelTracker::TrackSceneEnter(const std::string& sceneName) {
  Visit& visit = Visit::Get();
  const double now = Time::RealNow();
  // The first scene of a run has no predecessor, so it logs a screen view alone.
  if (!visit.currentScene.empty() && visit.currentScene != sceneName) {
    LogEvent("scene_engagement",
             {{"scene_name", visit.currentScene}, {"seconds_spent", now - visit.sceneEnteredAtRealtime}});
  }
  visit.currentScene = sceneName;
  visit.sceneEnteredAtRealtime = now;
  ScreenTracker::LogScreen(sceneName);
}

void ScreenTracker::LogScreen(const std::string& screenName, const std::string& screenClass) {
  if (Core::IsBlank(screenName)) return;
  LogEvent("screen_view", {{"screen_name", screenName}, {"screen_class", Core::IfBlank(screenClass, screenName)}});
}

void FunnelTracker::LogStep(const std::string& funnelName, const std::string& stepName, int stepIndex,
                            ParameterMap extraParams) {
  if (Core::IsBlank(funnelName) || Core::IsBlank(stepName)) return;
  // A new map entry starts at 0, so steps without an index get 0, 1, 2 and so on; an explicit
  // index leaves the count as it was.
  if (stepIndex < 0) stepIndex = Funnels::Get().nextStepIndex[funnelName]++;
  extraParams.Set("funnel_name", funnelName);
  extraParams.Set("step_name", stepName);
  extraParams.Set("step_index", stepIndex);
  LogEvent("funnel_step", std::move(extraParams));
}

void FunnelTracker::LogFunnelStart(const std::string& funnelName, ParameterMap extraParams) {
  LogStep(funnelName, "start", 0, std::move(extraParams));
}

void FunnelTracker::LogFunnelComplete(const std::string& funnelName, ParameterMap extraParams) {
  // The largest 32-bit index sorts completion behind the funnel's other steps, however many there
  // are.
  LogStep(funnelName, "complete", std::numeric_limits<int32_t>::max(), std::move(extraParams));
}

}  // namespace ZelvoSDK::Tracking

// Where the player goes, as analytics events: scenes, screens and numbered funnel steps.
#pragma once

#include <string>

#include "engine/scene/scenes.h"
#include "platform/parameters.h"

namespace ZelvoSDK::Tracking {

namespace SceneFunnelTracker {

/// From here on, every load that is not additive is tracked.
void Bootstrap();
void OnSceneLoaded(const engine::SceneInfo& scene, engine::LoadMode mode);
/// Reports the time spent in the previous scene, if that was another, and a view of this one.
void TrackSceneEnter(const std::string& sceneName);

}  // namespace SceneFunnelTracker

namespace ScreenTracker {

/// Without a class, the name stands for it.
void LogScreen(const std::string& screenName, const std::string& screenClass = {});

}  // namespace ScreenTracker

namespace FunnelTracker {

/// A negative index takes the funnel's next number, counted from 0.
void LogStep(const std::string& funnelName, const std::string& stepName, int stepIndex = -1,
             platform::ParameterMap extraParams = {});
void LogFunnelStart(const std::string& funnelName, platform::ParameterMap extraParams = {});
void LogFunnelComplete(const std::string& funnelName, platform::ParameterMap extraParams = {});

}  // namespace FunnelTracker
}  // namespace ZelvoSDK::Tracking

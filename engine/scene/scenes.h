// Loading scenes. A scene is named by its file's stem; one that fails to load leaves the current one running.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

/// A text that must name a scene. As a field or a method's parameter, it is checked when its content loads.
struct SceneName : std::string {
  using std::string::string;
  SceneName(std::string name) : std::string(std::move(name)) {}
};

struct SceneInfo {
  std::string name;
  std::string path;  ///< Relative to the content folder.
  int index = -1;    ///< The scenes of Settings/SceneOrder.yaml come first, the others follow by path.
};

enum class LoadMode { Single, Additive };

/// A load that is read at the end of this frame and, unless held, activated at the end of the next.
/// Other loads do not wait for one that is held.
struct SceneLoad {
  bool allowActivation = true;
  float progress = 0;  ///< 0.9 while it waits for activation, 1 when done.
  bool isDone = false;
  bool failed = false;  ///< The scene was broken; this has been logged and `isDone` is set.
};

namespace Scenes {

/// Swaps at the end of the frame; of several single loads in one frame the last counts.
/// False, with an error in the log, when there is no such scene.
bool Load(std::string_view name, LoadMode mode = LoadMode::Single);
bool Load(int index, LoadMode mode = LoadMode::Single);
/// Null, with an error in the log, when there is no such scene.
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
std::shared_ptr<SceneLoad> LoadAsync(int index, LoadMode mode = LoadMode::Single);

/// Already the new scene while its components are created.
const SceneInfo& Active();
/// In index order.
const std::vector<SceneInfo>& All();
/// Null when there is no such scene.
const SceneInfo* Find(std::string_view name);

/// Raised after the new scene's OnCreated and OnEnabled, before its OnFirstFrame.
Event<const SceneInfo&, LoadMode>& Loaded();

}  // namespace Scenes
}  // namespace engine

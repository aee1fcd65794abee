// The state behind engine::Scenes: the loads that are under way, which App advances at the end of each frame.
#pragma once

#include "engine/core/run_state.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"

namespace engine {

class SceneDirector : public RunState<SceneDirector> {
 public:
  /// Null when there is no such scene. One that is not `async` is read and activated in one go.
  std::shared_ptr<SceneLoad> Request(const SceneInfo* scene, std::string_view askedFor, LoadMode mode, bool async);
  void Advance();

  SceneInfo active;
  Event<const SceneInfo&, LoadMode> loaded;

 private:
  struct Pending {
    SceneInfo scene;
    LoadMode mode;
    bool async;
    std::shared_ptr<SceneLoad> status;
    std::unique_ptr<Object> objects;  ///< Once read.
  };

  void Read(Pending& load);
  void Activate(Pending& load);

  std::vector<Pending> pending;
};

}  // namespace engine

/*
 * Queues scene loads and carries them out in two steps, reading and activation, each time
 * SceneDirector::Advance runs. The functions in Scenes look a scene up and pass it to the
 * director, which copies its SceneInfo into a pending load. That load shares its SceneLoad with
 * the caller, who can follow progress there and hold activation back. A scene that cannot be read
 * ends its load before the world is touched.
 */
#include "engine/scene/scenes.h"

#include "engine/content/library.h"
#include "engine/content/loader.h"
#include "engine/scene/scene_director.h"
#include "engine/scene/world.h"

namespace engine {

std::shared_ptr<SceneLoad> SceneDirector::Request(const SceneInfo* scene, std::string_view askedFor, LoadMode mode,
                                                  bool async) {
  if (!scene) {
    Log::Error("There is no scene '{}'", askedFor);
    return nullptr;
  }
  if (mode == LoadMode::Single && !async) {
    // Load hands out only a bool, so no caller of it is left watching the status of a load dropped
    // here.
    std::erase_if(pending, [](const Pending& other) { return other.mode == LoadMode::Single && !other.async; });
  }
  return pending.emplace_back(Pending{*scene, mode, async, std::make_shared<SceneLoad>()}).status;
}

void SceneDirector::Advance() {
  if (pending.empty()) return;
  // What the new scenes ask for in their hooks waits for the next frame.
  std::vector<Pending> loads = std::exchange(pending, {});
  for (Pending& load : loads) {
    // Noted before reading, so an async load gets past 0.9 in a later call at the earliest, while
    // a plain one is read and activated in this call.
    const bool wasRead = load.objects != nullptr;
    if (!wasRead) Read(load);
    if (load.objects && (!load.async || (wasRead && load.status->allowActivation))) Activate(load);
  }
  std::erase_if(loads, [](const Pending& load) { return load.status->isDone; });
  // Unfinished loads go back in front of those requested meanwhile, which keeps the order of
  // requests.
  pending.insert(pending.begin(), std::move_iterator(loads.begin()), std::move_iterator(loads.end()));
}

void SceneDirector::Read(Pending& load) {
  Loaded read = LoadSceneFile(load.scene.path);
  if (read.LogErrors()) {
    load.status->failed = load.status->isDone = true;
    return;
  }
  load.objects = std::move(read.holder);
  load.status->progress = 0.9F;
}

void SceneDirector::Activate(Pending& load) {
  World& world = World::Get();
  if (load.mode == LoadMode::Single) {
    world.Clear(false);
    // Set before Settle, whose hooks may ask for the active scene. An additive load leaves it as
    // it was.
    active = load.scene;
  }
  load.status->progress = 1;
  load.status->isDone = true;
  world.Settle(*load.objects, world.Stage());
  loaded.Raise(load.scene, load.mode);
}

namespace Scenes {
namespace {

std::shared_ptr<SceneLoad> Request(std::string_view name, LoadMode mode, bool async) {
  return SceneDirector::Get().Request(Find(name), name, mode, async);
}

std::shared_ptr<SceneLoad> Request(int index, LoadMode mode, bool async) {
  // With three scenes, 0 to 2 are found; -1 and 3 give null, which the director logs.
  const SceneInfo* scene = index >= 0 && index < std::ssize(All()) ? &All()[index] : nullptr;
  return SceneDirector::Get().Request(scene, std::to_string(index), mode, async);
}

}  // namespace

bool Load(std::string_view name, LoadMode mode) { return Request(name, mode, false) != nullptr; }
bool Load(int index, LoadMode mode) { return Request(index, mode, false) != nullptr; }
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode) { return Request(name, mode, true); }
std::shared_ptr<SceneLoad> LoadAsync(int index, LoadMode mode) { return Request(index, mode, true); }

const SceneInfo& Active() { return SceneDirector::Get().active; }

const std::vector<SceneInfo>& All() { return Library::Get().Scenes(); }

const SceneInfo* Find(std::string_view name) {
  for (const SceneInfo& scene : All()) {
    if (scene.name == name || scene.path == name) return &scene;
  }
  return nullptr;
}

Event<const SceneInfo&, LoadMode>& Loaded() { return SceneDirector::Get().loaded; }

}  // namespace Scenes
}  // namespace engine

#include "framework/loading_screen/game_scene_loader.h"

#include "framework/kestrova_manager.h"

namespace {

struct LiveLoader : RunState<LiveLoader> {
  Ref<GameSceneLoader> instance;
};

}  // namespace

void GameSceneLoader::Describe(Schema<GameSceneLoader>& schema) {
  schema.Required(MEMBER(LoadingScreen)).Methods(MEMBER(showLoadingScreen), MEMBER(HideLoadingScreen));
}

Ref<GameSceneLoader> GameSceneLoader::instance() { return LiveLoader::Get().instance; }

void GameSceneLoader::OnCreated() {
  const List<ObjectRef> loaders = Object::FindAllWithTag("Loader");
  for (const ObjectRef& loader : loaders) {
    // One that already serves may be covering the very load that brought this copy.
    if (loader == (instance() ? instance()->Owner() : loaders.front())) continue;
    loader->SetActive(false);  // It must not have a first frame, in which it would take over.
    loader->Destroy();
  }
}

void GameSceneLoader::OnFirstFrame() {
  LiveLoader::Get().instance = this;
  Owner()->KeepAcrossScenes();
  Kestrova::KestrovaManager::LoadingScreenHandler().OnLoadFailed.Listen(*this, [this](const std::string& name) {
    if (name == lvlName) HideLoadingScreen();
  });
}

void GameSceneLoader::OnFrame() {
  if (isLoaderActive && Scenes::Active().name == lvlName) HideLoadingScreen();
}

void GameSceneLoader::showLoadingScreen(const std::string& levelName) {
  lvlName = levelName;
  LoadingScreen->SetActive(true);
  isLoaderActive = true;
}

void GameSceneLoader::HideLoadingScreen() {
  isLoaderActive = false;
  lvlName.clear();
  LoadingScreen->SetActive(false);
}

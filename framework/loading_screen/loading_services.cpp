/*
 * Ties a screen to the services it needs, counts the loaded scenes and registers the components
 * and factory entries. The handler lends its scene loader, ad handler and analytics to the screen
 * that is set, and repeats that screen's failures as its own. The placeholder uses the same three
 * to load directly.
 */
#include "framework/loading_screen/loading_services.h"

#include "engine/content/registry.h"
#include "framework/loading_screen/game_scene_loader.h"
#include "framework/loading_screen/loading_screen.h"

namespace Kestrova::LoadingScreen::Api {
namespace {

/// Counts from the start of the run, because a SceneLoader is only made on first use.
struct LoadedScenes : RunState<LoadedScenes> {
  int count = 0;
  // A single load replaces what was there and an additive one joins it: single, additive, additive
  // gives 1, 2, 3.
  Subscription counting = Scenes::Loaded().Subscribe(
      [this](const engine::SceneInfo&, LoadMode mode) { count = mode == LoadMode::Single ? 1 : count + 1; });
};

}  // namespace

LoadingScreenHandler::LoadingScreenHandler(std::unique_ptr<ISceneLoader> sceneLoader, Ads::Api::IAdHandler& adHandler,
                                           Analytics::Api::IAnalyticsHandler& analyticsHandler)
    : _sceneLoader(std::move(sceneLoader)), _adHandler(adHandler), _analyticsHandler(analyticsHandler) {}

void LoadingScreenHandler::SetLoadingScreenInstance(Ref<ILoadingScreen> instance) {
  _loadingScreen = std::move(instance);
  // Init comes before the screen can be asked for a load through the handler, since loading needs
  // these pointers.
  _loadingScreen->Init(*_sceneLoader, _adHandler, _analyticsHandler);
  // Callers listen to the handler alone and need not know which screen is set.
  failures = _loadingScreen->OnLoadFailed.Subscribe([this](const std::string& name) { OnLoadFailed.Raise(name); });
}

void NullLoadingScreen::Init(ISceneLoader& sceneLoader, Ads::Api::IAdHandler& adHandler,
                             Analytics::Api::IAnalyticsHandler& analyticsHandler) {
  _sceneLoader = &sceneLoader;
  _adHandler = &adHandler;
  _analyticsHandler = &analyticsHandler;
}

void NullLoadingScreen::LoadSceneWithoutLoadingScreen(const std::string& name) {
  _adHandler->ShowInterstitialAd({}, {});
  _analyticsHandler->LogScreen(name);
  // False means that the load could not start, which is the one failure reported here.
  if (!_sceneLoader->LoadScene(name, LoadMode::Single)) OnLoadFailed.Raise(name);
}

int SceneLoader::LevelCount() const { return LoadedScenes::Get().count; }

void RegisterLoadingScreen(Registry& registry) {
  registry.AddAs<Impl::LoadingScreen>("FrameworkLoadingScreen");  // The SDK has a LoadingScreen too.
  registry.Add<GameSceneLoader>();
  // Get makes the state and with it the subscription. Left to the first LevelCount call, the count
  // would miss the scenes loaded before it.
  registry.OnReset([] { LoadedScenes::Get(); });
}

}  // namespace Kestrova::LoadingScreen::Api

using namespace Kestrova::LoadingScreen;

SceneLoaderFactory::SceneLoaderFactory() {
  Register<Api::NullSceneLoader>();
  Register<Api::SceneLoader>();
}

LoadingScreenFactory::LoadingScreenFactory() {
  // Only a scene can make the real screen, so a request for it ends with the placeholder.
  Register({Kestrova::Common::Api::IdentifierOf<Impl::LoadingScreen>(), [](const auto&) { return nullptr; }});
  Register<Api::NullLoadingScreen>();
}

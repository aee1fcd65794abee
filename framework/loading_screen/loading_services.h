// The loading-screen handler, the scene loaders, the placeholder screen, and the factories that supply them.
#pragma once

#include "framework/loading_screen/loading_interfaces.h"

namespace Kestrova::LoadingScreen::Api {

/// Forwards to whichever screen registered last.
class LoadingScreenHandler final : public ILoadingScreenHandler {
 public:
  // Takes ownership of the scene loader but keeps plain references to the other two, which must
  // outlive the handler.
  LoadingScreenHandler(std::unique_ptr<ISceneLoader> sceneLoader, Ads::Api::IAdHandler& adHandler,
                       Analytics::Api::IAnalyticsHandler& analyticsHandler);

  Ref<ILoadingScreen> LoadingScreen() const override { return _loadingScreen; }
  // The instance must not be null, as it is initialised at once. Setting another one later
  // redirects all forwarded calls to it.
  void SetLoadingScreenInstance(Ref<ILoadingScreen> instance) override;

  /// Always 0: only the screen knows its progress.
  float Progress() const override { return 0; }
  // Like the forwarding calls below, this uses the screen unchecked, so one must have been set
  // first.
  bool IsLoading() const override { return _loadingScreen->IsLoading(); }

  void LoadSceneWithoutLoadingScreen(const std::string& name) override {
    _loadingScreen->LoadSceneWithoutLoadingScreen(name);
  }
  void LoadSceneAndShowLoadingScreen(const std::string& name, bool showAd) override {
    _loadingScreen->LoadSceneAndShowLoadingScreen(name, showAd);
  }
  void ShowFakeLoadingScreen(float duration, bool showAd) override {
    _loadingScreen->ShowFakeLoadingScreen(duration, showAd);
  }
  void ShowLoadingScreen() override { _loadingScreen->ShowLoadingScreen(); }
  void HideLoadingScreen() override { _loadingScreen->HideLoadingScreen(); }

 private:
  Ref<ILoadingScreen> _loadingScreen;
  // The screen gets a bare pointer to this loader through Init, so it must not start a load once
  // the handler is gone.
  std::unique_ptr<ISceneLoader> _sceneLoader;
  Ads::Api::IAdHandler& _adHandler;
  Analytics::Api::IAnalyticsHandler& _analyticsHandler;
  // Its callback captures the handler's this, so it must not outlast the handler.
  Subscription failures;
};

/// Has nothing to show, so it loads at once.
class NullLoadingScreen final : public ILoadingScreen {
 public:
  // Must be called before any load: the three pointers are null until then and are used unchecked.
  void Init(ISceneLoader& sceneLoader, Ads::Api::IAdHandler& adHandler,
            Analytics::Api::IAnalyticsHandler& analyticsHandler) override;

  float Progress() const override { return 0; }
  // Unlike the real screen, this one turns no load away for being busy.
  bool IsLoading() const override { return false; }

  // Asks for an interstitial, logs the screen and then loads within the same call. A load that
  // cannot start raises OnLoadFailed.
  void LoadSceneWithoutLoadingScreen(const std::string& name) override;
  // The ad flag has no effect here: the interstitial is asked for either way.
  void LoadSceneAndShowLoadingScreen(const std::string& name, bool) override { LoadSceneWithoutLoadingScreen(name); }
  // Returns at once whatever the duration, so a caller gets no delay from it.
  void ShowFakeLoadingScreen(float, bool) override {}
  void ShowLoadingScreen() override {}
  void HideLoadingScreen() override {}

 private:
  ISceneLoader* _sceneLoader = nullptr;
  Ads::Api::IAdHandler* _adHandler = nullptr;
  Analytics::Api::IAnalyticsHandler* _analyticsHandler = nullptr;
};

// Passes the calls straight to the engine's Scenes and holds no state. Only the scene count comes
// from elsewhere, from a counter that runs independently of any loader object.
class SceneLoader final : public ISceneLoader {
 public:
  std::string LoadedLevelName() const override { return Scenes::Active().name; }
  int LoadedLevelIndex() const override { return Scenes::Active().index; }
  int LevelCount() const override;

  bool LoadScene(std::string_view name, LoadMode mode) override { return Scenes::Load(name, mode); }
  bool LoadScene(int index, LoadMode mode) override { return Scenes::Load(index, mode); }
  LoadOperation LoadSceneAsync(std::string_view name, LoadMode mode) override { return Scenes::LoadAsync(name, mode); }
  LoadOperation LoadSceneAsync(int index, LoadMode mode) override { return Scenes::LoadAsync(index, mode); }
};

// Refuses every load in the form its caller expects: false from the direct calls, a finished and
// failed operation from the asynchronous ones. The real screen then leaves its waiting loop at
// once and raises OnLoadFailed.
class NullSceneLoader final : public ISceneLoader {
 public:
  std::string LoadedLevelName() const override { return "NullSceneLoader"; }
  int LoadedLevelIndex() const override { return 0; }
  int LevelCount() const override { return 0; }

  bool LoadScene(std::string_view, LoadMode) override { return false; }
  bool LoadScene(int, LoadMode) override { return false; }
  LoadOperation LoadSceneAsync(std::string_view, LoadMode) override { return NoLoad(); }
  LoadOperation LoadSceneAsync(int, LoadMode) override { return NoLoad(); }

 private:
  /// Already over, so that nobody waits for it.
  static LoadOperation NoLoad() {
    // Not null, so a caller can read isDone and failed without a check.
    return std::make_shared<engine::SceneLoad>(engine::SceneLoad{.isDone = true, .failed = true});
  }
};

// Also arranges for the scene count to start at each reset, so it has to run before scenes are
// loaded if the count is to include them.
void RegisterLoadingScreen(Registry& registry);

}  // namespace Kestrova::LoadingScreen::Api

class SceneLoaderFactory final
    : public Kestrova::Common::Impl::DefaultFactoryBase<Kestrova::LoadingScreen::Api::ISceneLoader,
                                                        Kestrova::LoadingScreen::Api::NullSceneLoader> {
 public:
  SceneLoaderFactory();
};

class LoadingScreenFactory final
    : public Kestrova::Common::Impl::DefaultFactoryBase<Kestrova::LoadingScreen::Api::ILoadingScreen,
                                                        Kestrova::LoadingScreen::Api::NullLoadingScreen> {
 public:
  LoadingScreenFactory();
};

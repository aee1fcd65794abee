// The screen that covers a scene change. It lives for the whole run; scenes know it as FrameworkLoadingScreen.
#pragma once

#include "engine/prelude.h"
#include "framework/loading_screen/loading_interfaces.h"

namespace Kestrova::LoadingScreen::Impl {

/// All of its waits run on game time.
class LoadingScreen final : public Component, public Api::ILoadingScreen {
 public:
  static void Describe(Schema<LoadingScreen>& schema);
  static Ref<LoadingScreen> Instance();

  void Init(Api::ISceneLoader& sceneLoader, Ads::Api::IAdHandler& adHandler,
            Analytics::Api::IAnalyticsHandler& analyticsHandler) override;

  /// 0 to 1 while a scene loads and 0 to 100 during a fake load; 100 after either.
  float Progress() const override { return _currentProgress; }
  bool IsLoading() const override { return _isLoading; }

  void LoadSceneWithoutLoadingScreen(const std::string& name) override;
  void LoadSceneAndShowLoadingScreen(const std::string& name, bool showAd) override;
  void ShowFakeLoadingScreen(float duration, bool showAd) override;
  void ShowLoadingScreen() override;
  void HideLoadingScreen() override;

 private:
  void OnCreated() override;
  void OnFirstFrame() override;

  /// Covers the screen, runs `work`, and uncovers.
  Routine Covered(Routine work, bool showAd);
  Routine Load(std::string name, float delay);
  Routine FakeLoad(float duration);

  // Each may be absent.
  ObjectRef _canvas;        ///< Holds the other two.
  ObjectRef _blackOverlay;  ///< Stays to the very end, and keeps touches from the new scene.
  ObjectRef _background;    ///< Goes as soon as the new scene is there.
  SceneEvent OnRevealing;   ///< As the background goes: the overlay's cue to play its way out.

  Api::ISceneLoader* _sceneLoader = nullptr;
  Analytics::Api::IAnalyticsHandler* _analyticsHandler = nullptr;
  float _currentProgress = 0;
  bool _isLoading = false;
  bool isFistOpenAds = false;  ///< The run's first load, which leaves time for the opening ad, is over.
};

}  // namespace Kestrova::LoadingScreen::Impl

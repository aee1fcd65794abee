// How scenes are loaded behind a cover: a scene loader, a loading screen over it, and the handler that callers use.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/scenes.h"
#include "framework/ads/ad_interfaces.h"
#include "framework/analytics/analytics.h"

namespace Kestrova::LoadingScreen::Api {

using engine::LoadMode;
using LoadOperation = std::shared_ptr<engine::SceneLoad>;

class ISceneLoader {
 public:
  virtual ~ISceneLoader() = default;

  virtual std::string LoadedLevelName() const = 0;
  virtual int LoadedLevelIndex() const = 0;
  /// How many scenes are loaded now.
  virtual int LevelCount() const = 0;

  // False or null when the load cannot start.
  virtual bool LoadScene(std::string_view name, LoadMode loadMode) = 0;
  virtual bool LoadScene(int index, LoadMode loadMode) = 0;
  virtual LoadOperation LoadSceneAsync(std::string_view name, LoadMode loadMode) = 0;
  virtual LoadOperation LoadSceneAsync(int index, LoadMode loadMode) = 0;
};

/// What can be asked of a loading screen, and so of its handler.
class ILoadingRequests {
 public:
  virtual ~ILoadingRequests() = default;

  virtual float Progress() const = 0;
  /// While it holds, covered and fake loads are ignored.
  virtual bool IsLoading() const = 0;

  virtual void LoadSceneWithoutLoadingScreen(const std::string& name) = 0;
  /// `showAd` leaves time for an ad after the load; it asks for none.
  virtual void LoadSceneAndShowLoadingScreen(const std::string& name, bool showAd) = 0;
  /// Covers the screen as for a load, for `duration` seconds and at least one.
  virtual void ShowFakeLoadingScreen(float duration, bool showAd) = 0;
  virtual void ShowLoadingScreen() = 0;
  virtual void HideLoadingScreen() = 0;

  /// With the name of a scene that could not be loaded.
  Event<const std::string&> OnLoadFailed;
};

class ILoadingScreen : public ILoadingRequests {
 public:
  /// The three outlive the screen.
  virtual void Init(ISceneLoader& sceneLoader, Ads::Api::IAdHandler& adHandler,
                    Analytics::Api::IAnalyticsHandler& analyticsHandler) = 0;
};

class ILoadingScreenHandler : public ILoadingRequests {
 public:
  virtual Ref<ILoadingScreen> LoadingScreen() const = 0;
  virtual void SetLoadingScreenInstance(Ref<ILoadingScreen> instance) = 0;
};

}  // namespace Kestrova::LoadingScreen::Api

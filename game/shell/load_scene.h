// The components through which buttons and start objects change the scene.
#pragma once

#include "framework/house_ads/switch_scene.h"
#include "framework/ui/ui_component.h"

/// A button that goes to a scene behind the loading screen. By itself it names none, and does nothing.
class LoadSceneBase : public Kestrova::UI::Api::ButtonBase {
 public:
  static void Describe(Schema<LoadSceneBase>& schema);

  virtual std::string SceneName() const { return {}; }

 protected:
  void OnCreated() override;
  void OnClick() override;

 private:
  Ref<Kestrova::HouseAds::Api::SwitchScene> switchScene;
};

/// Back to the recipe menu.
class LoadSelectionScreen : public LoadSceneBase {
 public:
  static void Describe(Schema<LoadSelectionScreen>& schema);

  std::string SceneName() const override;
};

/// Changes scene at once, after asking for an interstitial that it does not wait for.
class LoadScene : public Component {
 public:
  static void Describe(Schema<LoadScene>& schema);

  void Load(const SceneName& sceneName);
};

/// Hands over from a start scene to the scene of index 1, after a second.
class MoveToGameScene : public Component {
 private:
  void OnFirstFrame() override { StartRoutine(HandOver()); }
  Routine HandOver();

  std::shared_ptr<engine::SceneLoad> sceneAO;
};

/*
 * Changes the scene in three ways: by a button through SwitchScene, by a direct load, and by a
 * delayed load in the background.
 */
#include "game/shell/load_scene.h"

#include "game/shell/ad_hooks.h"
#include "game/shell/scene_names.h"

using Kestrova::HouseAds::Api::SwitchScene;

void LoadSceneBase::Describe(Schema<LoadSceneBase>& schema) {
  ButtonBase::Describe(schema);
  // OnClick uses the SwitchScene sibling without testing it, so the schema has to demand one.
  schema.Needs<SwitchScene>();
}

void LoadSceneBase::OnCreated() {
  ButtonBase::OnCreated();
  switchScene = Sibling<SwitchScene>();
}

void LoadSceneBase::OnClick() {
  if (!SceneName().empty()) switchScene->LoadLevelWithLoadingScreenAndAd(SceneName());
}

void LoadSelectionScreen::Describe(Schema<LoadSelectionScreen>& schema) {
  LoadSceneBase::Describe(schema);
  schema.LoadsScene(kSelectionScene);
}

std::string LoadSelectionScreen::SceneName() const { return std::string(kSelectionScene); }

void LoadScene::Describe(Schema<LoadScene>& schema) { schema.Methods(MEMBER(Load)); }

void LoadScene::Load(const SceneName& sceneName) {
  RequestInterstitial();
  Scenes::Load(sceneName);
}

Routine MoveToGameScene::HandOver() {
  co_await Seconds{1};
  sceneAO = Scenes::LoadAsync(1);
  if (!sceneAO) co_return;
  // Held back here and released in the loop: at a progress of 0.85 the loop waits another frame,
  // and at 0.92 it lets the scene open.
  sceneAO->allowActivation = false;
  while (!sceneAO->isDone) {
    if (sceneAO->progress >= 0.9F) sceneAO->allowActivation = true;
    Log::Info("{}", sceneAO->progress);
    co_await NextFrame{};
  }
}

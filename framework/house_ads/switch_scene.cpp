/*
 * Changes scenes, openly or under a cover, and hides the canvas during a capture. Both kinds of
 * load go through the manager's loading screen handler, but only the covered one first checks that
 * no load is running. AutomaticSceneSwitch waits and then takes the open way through a
 * SwitchScene.
 */
#include "framework/house_ads/switch_scene.h"

#include "framework/kestrova_manager.h"
#include "framework/loading_screen/game_scene_loader.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/tracking/firebase_manager.h"

namespace Kestrova::HouseAds::Api {
namespace {

/// A search does not find a hidden object, and any SwitchScene may end the capture that another began.
struct Capture : RunState<Capture> {
  ObjectRef hiddenCanvas;
};

}  // namespace

void SwitchScene::Describe(Schema<SwitchScene>& schema) {
  schema.Methods(MEMBER(LoadLevel), MEMBER(LoadLevelWithLoadingScreen), MEMBER(LoadLevelWithLoadingScreenAndAd),
                 MEMBER(StartCapture), MEMBER(EndCapture));
}

void SwitchScene::LoadLevel(const SceneName& levelName) {
  using ZelvoSDK::Ads::AdManager;
  KestrovaManager::LoadingScreenHandler().LoadSceneWithoutLoadingScreen(levelName);
  // Without an AdManager the ad is skipped, and the load and the event go ahead.
  if (const Ref<AdManager> ads = AdManager::Instance())
    ads->ShowAd(ZelvoSDK::Ads::AdUnitConfig::AdType::Interstitial, "");
  ZelvoSDK::Tracking::LogEvent("select_content", {{"content", levelName}, {"content_type", "gameplay"}});
}

void SwitchScene::LoadCovered(const std::string& levelName, bool showAd) {
  LoadingScreen::Api::ILoadingScreenHandler& handler = KestrovaManager::LoadingScreenHandler();
  // The busy screen would ignore the request, and the overlay would wait for a scene that never comes.
  if (handler.IsLoading()) return;
  // The overlay learns the scene's name before the load starts, since it hides itself by comparing
  // that name with the active scene or with a failed load.
  if (const Ref<GameSceneLoader> overlay = GameSceneLoader::instance()) overlay->showLoadingScreen(levelName);
  handler.LoadSceneAndShowLoadingScreen(levelName, showAd);
}

void SwitchScene::StartCapture() {
  Log::Info("Recive StartCapture...............");
  ObjectRef& hidden = Capture::Get().hiddenCanvas;
  // A repeated StartCapture keeps the canvas it already holds.
  if (!hidden) hidden = Object::Find("Canvas");
  if (hidden) hidden->SetActive(false);
}

void SwitchScene::EndCapture() {
  // The exchange empties the slot, so a second EndCapture does nothing and the next StartCapture
  // searches afresh.
  if (const ObjectRef hidden = std::exchange(Capture::Get().hiddenCanvas, {})) hidden->SetActive(true);
}

void AutomaticSceneSwitch::Describe(Schema<AutomaticSceneSwitch>& schema) {
  schema.Optional(MEMBER(_waitTime), MEMBER(_levelToLoad), MEMBER(_switchScene));
}

Routine AutomaticSceneSwitch::WaitAndLoad() {
  co_await Seconds{_waitTime};
  // Looked up after the wait; if there is no sibling either, no scene is loaded.
  if (!_switchScene) _switchScene = Sibling<SwitchScene>();
  if (_switchScene) _switchScene->LoadLevel(_levelToLoad);
}

}  // namespace Kestrova::HouseAds::Api

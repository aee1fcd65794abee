// The components through which the game changes scenes: on request, or by itself after a wait.
#pragma once

#include "engine/prelude.h"

namespace Kestrova::HouseAds::Api {

class SwitchScene final : public Component {
 public:
  static void Describe(Schema<SwitchScene>& schema);

  /// Without a cover. Also asks for an interstitial and reports "select_content".
  void LoadLevel(const SceneName& levelName);

  // Behind the loading screen and the game's overlay, if there is one. Ignored while another covered load runs.
  void LoadLevelWithLoadingScreen(const SceneName& levelName) { LoadCovered(levelName, false); }
  /// Stays covered half a second longer; it asks for no ad itself.
  void LoadLevelWithLoadingScreenAndAd(const SceneName& levelName) { LoadCovered(levelName, true); }

  /// Hides the object named "Canvas" until EndCapture.
  void StartCapture();
  void EndCapture();

 private:
  static void LoadCovered(const std::string& levelName, bool showAd);
};

class AutomaticSceneSwitch final : public Component {
 public:
  static void Describe(Schema<AutomaticSceneSwitch>& schema);

 private:
  void OnFirstFrame() override { StartRoutine(WaitAndLoad()); }
  Routine WaitAndLoad();

  float _waitTime = 1;
  SceneName _levelToLoad = "Home";
  Ref<SwitchScene> _switchScene;  ///< Unset: the one on the same object.
};

}  // namespace Kestrova::HouseAds::Api

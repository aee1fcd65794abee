// The game's own overlay, which SwitchScene shows over a covered load. It lives for the whole run.
#pragma once

#include <string>

#include "engine/prelude.h"

/// Its object carries the tag "Loader", by which surplus copies are found.
class GameSceneLoader final : public Component {
 public:
  static void Describe(Schema<GameSceneLoader>& schema);
  /// Empty until one has had its first frame.
  static Ref<GameSceneLoader> instance();

  /// Shows the overlay until the scene `levelName` is active, or has failed to load.
  void showLoadingScreen(const std::string& levelName);
  void HideLoadingScreen();

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  ObjectRef LoadingScreen;

  bool isLoaderActive = false;
  std::string lvlName;
};

// The first scene's component: it holds the next scene back until the services and the first-open ad have settled.
#pragma once

#include <memory>

#include "engine/prelude.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace ZelvoSDK::Loading {

class LoadingScreen : public Component {
 public:
  static void Describe(Schema<LoadingScreen>& schema);

  /// Raised before a new loading screen reads its fields, so that a listener can set them.
  static Event<LoadingScreen&>& ConfigurePresentation();
  static void ResetStaticState();

  // Both are optional. A component that supplies them must be created first: give it a lower Schema::Order.
  Ref<engine::Slider> progressBar;
  Ref<engine::Text> progressText;

  float hardTimeoutSeconds = 20;
  float minWaitSeconds = 1.5F;
  float initialZeroHoldSeconds = 0.35F;  ///< So that the first frame that is seen never starts above zero.
  std::string targetScenePath;           ///< Relative to the content folder. When set, it wins over the index.
  std::string firstAdPlacement = "InterstitialOpen";
  int targetSceneBuildIndex = 1;

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void StyleBar();
  void RequestFirstAd();
  void ShowProgress(bool servicesReady);
  void Commit();
  Routine Activate();
  bool IsFirstAdResolved() const { return openReady || openExhausted; }

  std::shared_ptr<engine::SceneLoad> op;
  Subscription sceneLoaded;
  bool isLoadingCommitted = false;
  bool openReady = false;      ///< The first ad has closed.
  bool openExhausted = false;  ///< It failed, was skipped, timed out or was abandoned.
  double elapsed = 0;
  double lastPendingLogAt = -999;
  float displayedProgress = 0;
};

void RegisterLoading(Registry& registry);

}  // namespace ZelvoSDK::Loading

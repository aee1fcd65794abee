/*
 * Lists the shell's components, scene, templates and start-up functions with the registry in a
 * single call. The functions are handed over as callbacks and do not run here; when they do is up
 * to the registry.
 */
#include "game/shell/register.h"

#include "engine/content/registry.h"
#include "game/shell/ad_hooks.h"
#include "game/shell/chrome.h"
#include "game/shell/exit_panel.h"
#include "game/shell/inert.h"
#include "game/shell/load_scene.h"
#include "game/shell/menu_settings.h"
#include "game/shell/music.h"
#include "game/shell/photo_frame.h"
#include "game/shell/privacy_options.h"
#include "game/shell/review.h"
#include "game/shell/scene_names.h"
#include "game/shell/splash.h"
#include "game/shell/top_panel.h"

void RegisterShell(Registry& registry) {
  registry.Add<LoadScene, LoadSceneBase, LoadSelectionScreen, MoveToGameScene>();
  registry
      .Add<AnalyticsBehaviour, ButtonCheckShowInter, MoreButtonClick, PreloadInterstitialAd, PreloadRewardedVideoAd>();
  registry.Add<Chrome, TopPanel, TopPanelButtons, bgMusic, ExitPanel>();
  registry.Add<BGChange, MenuAnimationsToggle, MenuAnimationQualityChanger, PhotoFrame>();
  registry.Add<SimmoraSplashPresentation, SimmoraSplashShape>();
  registry.Add<ButtonHideBanner, ShowInterstitialAd, MuteSound, bgMute, ChiefMediationHandler>();

  registry.UsesScene(kIntroScene);  // The loading screen knows it only by its path.
  registry.UsesTemplate(Chrome::kTopBarTemplate);
  registry.UsesTemplate(Chrome::kMusicTemplate);

  // Bootstrap returns early while an instance is on record, so clearing the record is what lets a
  // later start create a new one.
  registry.OnReset(SimmoraReview::ResetState);
  registry.OnBootstrap(SimmoraReview::Bootstrap);
  registry.OnBootstrap(SimmoraPrivacyOptions::Bootstrap);
}

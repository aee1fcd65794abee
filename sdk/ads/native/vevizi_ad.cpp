/*
 * Takes a native ad from load to close and holds the game paused while it is up. Both ways of
 * showing go through Present, which settles the rectangle and calls the plug-in; the plug-in's
 * callbacks then confirm, refuse or end the show. A confirmed show takes the pause, and failure,
 * destruction or the end of the object gives it back. The pause is counted across ads, so that
 * overlapping ones restore time and audio only when the last has let go.
 */
#include "sdk/ads/native/vevizi_ad.h"

#include "engine/audio/audio_source.h"
#include "sdk/ads/game_config.h"
#include "sdk/ads/native/native_geometry.h"
#include "sdk/core/text.h"

namespace ZelvoSDK::Ads {
namespace {

/// The game stays paused until the last of the ads that paused it has gone.
struct SharedPause : RunState<SharedPause> {
  // The two values below are saved when this goes from 0 to 1 and put back when it returns to 0.
  int ownerCount = 0;
  float timeScaleBefore = 1;
  bool audioPausedBefore = false;
};

void SetTimeAndAudio(float timeScale, bool audioPaused) {
  Time::SetScale(timeScale);
  engine::Audio::SetPaused(audioPaused);
}

}  // namespace

VeviziAd::VeviziAd()
    : NativeAd({.word = "full",
                .placementName = "NativeInterstitial",
                .itemName = "Interstitial",
                .layoutName = "ad_native_layout",
                .showCloseAfter = 4,
                .enableCloseAfter = 5,
                .refreshSeconds = 30,
                .oneShotError = "one-shot callback error: ",
                .listenerError = "onResult event error: ",
                .refreshError = "Failed to set refresh time: ",
                .lostInstanceError = "adInstance null. Cannot load."}) {}

void VeviziAd::Describe(Schema<VeviziAd>& schema) {
  NativeAd::Describe(schema);
  schema.Optional(MEMBER(isSupportMedia), MEMBER(refreshTimeSeconds), MEMBER(isRewardFullScreen))
      .Optional(MEMBER(isPauseOnShow), MEMBER(useDeviceScreenSize), MEMBER(placeholderGo))
      .Methods(MEMBER(ForceLoadAd), MEMBER(SetPauseOnShow), MEMBER(SetQuitButtonScale));
}

void VeviziAd::ConfigureRuntime(const NativeAdSetup& setup, int showCloseAfterSeconds, int enableCloseAfterSeconds,
                                bool supportMedia, bool reward, bool pauseOnShow, int refreshSeconds,
                                bool fullDeviceScreen) {
  Configure(setup, refreshSeconds);
  ConfigureCloseButton(showCloseAfterSeconds, enableCloseAfterSeconds);
  isSupportMedia = supportMedia;
  isRewardFullScreen = reward;
  isPauseOnShow = pauseOnShow;
  useDeviceScreenSize = fullDeviceScreen;
}

void VeviziAd::OnCreated() {
  if (placeholderGo) placeholderGo->SetActive(false);
  NativeAd::OnCreated();
}

// An object destroyed in the middle of a show would otherwise keep its share of the count, and the
// game would stay frozen.
void VeviziAd::OnDestroyed() {
  NativeAd::OnDestroyed();
  GiveBackPause();
}

float VeviziAd::GetCloseButtonScale() { return GameConfig::Get().CloseButtonScale(); }

int VeviziAd::GetCurrentIndex() const {
  Info(fmt::format("Current Ad Index: {}", currentAdIndex));
  return currentAdIndex;
}

// --- Loading ---

void VeviziAd::LoadAd() {
  // The order matters: a visible ad is left alone whatever else holds, and an ad already loaded is
  // not fetched again but at most shown.
  if (IsNativeOverlayShowing()) {
    Warn(
        "LoadAd ignored while the native overlay is showing. The visible creative remains active; click/auto-refresh "
        "handles replacement.");
  } else if (androidAdUnitIds.empty()) {
    Warn("No ad unit IDs in priorityAdUnitIds. Aborting load.");
    FailLoad();
  } else if (!isCanShowAd) {
    ForceLoadAd();
  } else if (showOnLoaded) {
    ShowAd();
  }
}

void VeviziAd::ForceLoadAd() {
  if (IsNativeOverlayShowing()) return Warn("ForceLoadAd ignored while the native overlay is showing.");
  // LoadRequest doubles as the mark of a load under way, so a second call before the answer does
  // nothing.
  if (Status == AdEvent::LoadRequest || isCanShowAd) return;
  Status = AdEvent::LoadRequest;
  if (EnsureAdInstance()) return StartLoad();
  Error("LoadAd: adInstance is null after InitializePlugin.");
  FailLoad();
}

void VeviziAd::RequestLoad(const std::string& id) {
  SendInitialSettings();
  platform::NativeAdRequest request = RequestFor(id);
  request.rewardFullScreen = isRewardFullScreen;
  adInstance->LoadAd(request);
}

// A load counts as a replacement when it arrives under a visible overlay or when a reason comes
// with it.
bool VeviziAd::IsReplacement(std::string_view reason) const {
  return IsNativeOverlayShowing() || !Core::IsBlank(reason);
}

// --- Showing ---

void VeviziAd::ShowAd() {
  Present("ShowAd", [this](platform::NativeAdInstance& instance) { instance.ShowAd(placeholderRect); });
}

void VeviziAd::ShowCollapseAd(int slideFrom, int animationMilliseconds) {
  Present("ShowCollapseAd", [&](platform::NativeAdInstance& instance) {
    instance.ShowCollapseAd(placeholderRect, slideFrom, animationMilliseconds);
  });
}

// Holds the checks and the error handling common to both kinds of show; `show` makes the one
// native call in which they differ.
void VeviziAd::Present(std::string_view operation, const std::function<void(platform::NativeAdInstance&)>& show) {
  // Nothing is shown here. Raising the present status again reports it without moving to another.
  if (IsPresenting() || !isCanShowAd) return Raise(Status);
  Status = AdEvent::ShowRequest;
  if (!useDeviceScreenSize && !placeholderGo) {
    Log::Error("Placeholder or Canvas is not assigned.");
    return OnAdShowFailed("A valid camera or screen placement is unavailable.");
  }
  if (placeholderGo) placeholderGo->SetActive(true);
  // All zeros means that the rectangle has not been worked out yet.
  if (placeholderRect == platform::PixelRect{}) {
    placeholderRect = useDeviceScreenSize ? NativeGeometry::Viewport(false) : NativeGeometry::Covering(placeholderGo);
  }
  // The placeholder may be switched on by now, so this goes through OnAdShowFailed, which switches
  // it off again.
  if (!adInstance) return OnAdShowFailed("Android ad instance is unavailable.");
  try {
    SendScreenSize();
    show(*adInstance);
  } catch (...) {
    const std::string error = Core::CaughtMessage();
    Error(fmt::format("{} native call failed: {}", operation, error));
    return OnAdShowFailed(error);
  }
  // A callback may already have run inside the native call. If it set ShowFailed, for example,
  // raising ShowRequest now would cover the later status with an earlier one.
  if (Status == AdEvent::ShowRequest) Raise(AdEvent::ShowRequest);
}

void VeviziAd::OnAdShown(const std::string&) { ConfirmShow(IsPresenting(), "OnAdShown", AdEvent::Show); }

void VeviziAd::OnAdShowSuccess(const std::string&) {
  ConfirmShow(IsNativeOverlayShowing(), "OnAdShowSuccess", AdEvent::ShowSuccess);
}

// A late callback must not take the pause, since the close that would give it back may already
// have passed. The pause comes before the event, so listeners find the game already stopped. Both
// confirmations of one show may come here; the second takes no second share.
void VeviziAd::ConfirmShow(bool expected, std::string_view message, AdEvent event) {
  if (!expected) {
    return Warn(fmt::format("Ignoring stale {} callback while status is {}.", message, engine::NameOf(Status)));
  }
  TakePause();
  Raise(event);
}

void VeviziAd::OnAdShowFailed(const std::string& error) {
  // With no status and no pause, the failure belongs to a show that is over. If this ad still
  // holds the pause, the message must go through so that the pause is released.
  if (Status == AdEvent::None && !isPausedByAd) return Warn("Ignoring stale show-failure callback: " + error);
  LeaveScreen();
  Warn("Ad failed to show: " + error);
  Raise(AdEvent::ShowFailed);
}

void VeviziAd::OnAdClicked(const std::string&) {
  // After the close, Click would say for ever that the overlay is up, and so refuse every load.
  if (IsNativeOverlayShowing()) Raise(AdEvent::Click);
}

void VeviziAd::OnAdDestroyed(const std::string& text) {
  // Comes first, so that the pause is given back before the base class handles the message.
  LeaveScreen();
  NativeAd::OnAdDestroyed(text);
}

void VeviziAd::DestroyAd() {
  LeaveScreen();
  DestroyAndRaise();
}

// May run several times for one show, as after a failure and then a destroy; GiveBackPause acts
// only the first time.
void VeviziAd::LeaveScreen() {
  if (placeholderGo) placeholderGo->SetActive(false);
  GiveBackPause();
}

// --- Pausing the game ---

VeviziAd& VeviziAd::SetPauseOnShow(bool pause) {
  isPauseOnShow = pause;
  if (!pause) {
    GiveBackPause();
  } else if (IsNativeOverlayShowing() && Status != AdEvent::ShowRequest) {
    // A show that is merely requested is left out above, because ConfirmShow takes the pause for
    // it once it succeeds.
    TakePause();
  }
  return *this;
}

// Clears the count and the saved values, but changes neither the running time and audio nor the
// `isPausedByAd` of an ad.
void VeviziAd::ResetSharedPauseState() { SharedPause::Get() = {}; }

void VeviziAd::TakePause() {
  if (!isPauseOnShow || isPausedByAd) return;
  isPausedByAd = true;
  SharedPause& shared = SharedPause::Get();
  // Only the first owner saves the old values; a second would read the scale of 0 set by the
  // first. From scale 1, ad A saves 1 and makes the count 2 with ad B. When A closes the count is
  // 1 and the scale stays 0; when B closes it is 0 and the scale returns to 1.
  if (shared.ownerCount++ == 0) {
    shared.timeScaleBefore = Time::Scale();
    shared.audioPausedBefore = engine::Audio::IsPaused();
  }
  SetTimeAndAudio(0, true);
  Info(fmt::format("PauseGameOnShow: game paused (owners={}, previousTimeScale={}, previousAudioPause={})",
                   shared.ownerCount, shared.timeScaleBefore, shared.audioPausedBefore));
}

void VeviziAd::GiveBackPause() {
  // Each ad gives back at most the one share it took, however often this is called.
  if (!std::exchange(isPausedByAd, false)) return;
  SharedPause& shared = SharedPause::Get();
  // After ResetSharedPauseState an ad may still hold its own mark while the count is 0, so the
  // count is kept from going below zero.
  shared.ownerCount = std::max(0, shared.ownerCount - 1);
  if (shared.ownerCount == 0) {
    SetTimeAndAudio(shared.timeScaleBefore, shared.audioPausedBefore);
    Info(fmt::format("ResumeGameOnClose: game resumed (timeScale={}, audioPause={})", shared.timeScaleBefore,
                     shared.audioPausedBefore));
  } else {
    SetTimeAndAudio(0, true);
    Info(fmt::format("ResumeGameOnClose: game remains paused for {} other ad(s)", shared.ownerCount));
  }
}

}  // namespace ZelvoSDK::Ads

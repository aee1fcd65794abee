/*
 * Loads a native ad and shows it as a strip as wide as the viewport and 42% as high. LoadAd and
 * ShowAd both steer by the inherited Status and isCanShowAd, so a request under way is not started
 * twice and a show without a fill only raises the current state. Each destroy callback stamps
 * lastDestroyTime, and ShowAd checks the cooldown counted from it before anything else.
 */
#include "sdk/ads/native/vevizi_collapse.h"

#include "sdk/ads/native/native_geometry.h"

namespace ZelvoSDK::Ads {

constexpr float kShareOfScreenHeight = 0.42F;

VeviziCollapse::VeviziCollapse()
    : NativeAd({.word = "collapse",
                .placementName = "NativeCollapse",
                .itemName = "Collapse",
                .layoutName = "ad_collapse_layout",
                .showCloseAfter = 3,
                .enableCloseAfter = 3,
                .refreshSeconds = 15,
                .refreshError = "Failed to set refresh time: "}) {}

void VeviziCollapse::Describe(Schema<VeviziCollapse>& schema) {
  NativeAd::Describe(schema);
  schema.Optional(MEMBER(isSupportMedia), MEMBER(refreshTimeSeconds), MEMBER(slideFrom), MEMBER(animDurationMillis),
                  MEMBER(showCooldownSeconds));
}

void VeviziCollapse::ConfigureRuntime(const NativeAdSetup& setup, int showCloseAfterSeconds,
                                      int enableCloseAfterSeconds, bool supportMedia, int refreshSeconds, int slideSide,
                                      int animationMilliseconds) {
  Configure(setup, refreshSeconds);
  ConfigureCloseButton(showCloseAfterSeconds, enableCloseAfterSeconds);
  isSupportMedia = supportMedia;
  // Any side other than 1, such as 2 or -1, falls back to 0, the bottom.
  slideFrom = slideSide == 1 ? 1 : 0;
  animDurationMillis = std::max(0, animationMilliseconds);
}

void VeviziCollapse::OnDestroyed() {
  NativeAd::OnDestroyed();
  DestroyAd();
}

void VeviziCollapse::SendInitialSettings() {
  if (!bannerTheme.empty()) adInstance->SetBannerTheme(bannerTheme);
  if (refreshTimeSeconds > 0) adInstance->SetRefreshTime(refreshTimeSeconds);
}

void VeviziCollapse::LoadAd() {
  if (androidAdUnitIds.empty()) return FailLoad();
  if (isCanShowAd) {
    if (showOnLoaded) ShowAd();
  } else if (Status != AdEvent::LoadRequest) {
    // Set before StartLoad, so that a repeated LoadAd finds the request under way and does
    // nothing.
    Status = AdEvent::LoadRequest;
    EnsureAdInstance();
    StartLoad();
  }
}

void VeviziCollapse::RequestLoad(const std::string& id) {
  if (refreshTimeSeconds > 0) adInstance->SetRefreshTime(refreshTimeSeconds);
  NativeAd::RequestLoad(id);
}

void VeviziCollapse::ShowAd() {
  // With a cooldown of 15, an ad destroyed at 100 s still has 9.0 s to wait at 106 s. The initial
  // lastDestroyTime of -100 lets the very first show through.
  if (CooldownLeft() > 0) return Info(fmt::format("ShowAd skipped due to cooldown. Wait {:.1f}s.", CooldownLeft()));
  if (IsPresenting() || !isCanShowAd) return Raise(Status);
  if (!adInstance) return Raise(AdEvent::ShowFailed);

  Status = AdEvent::ShowRequest;
  const platform::PixelRect screen = NativeGeometry::Viewport(false);
  // A viewport 2000 pixels high gives a strip of 840.
  const int height = NativeGeometry::Round(kShareOfScreenHeight * static_cast<float>(screen.height));
  SendScreenSize();
  adInstance->ShowCollapseAd({0, SlidesFromTop() ? 0 : -1, screen.width, height}, slideFrom, animDurationMillis);
  Raise(Status);
}

void VeviziCollapse::OnAdDestroyed(const std::string& text) {
  // Stamped before the base class handles the callback, so whatever runs from there already finds
  // the cooldown started.
  lastDestroyTime = Time::Now();
  NativeAd::OnAdDestroyed(text);
}

}  // namespace ZelvoSDK::Ads

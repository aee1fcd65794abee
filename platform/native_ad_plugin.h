// The plug-in that draws native ads in views of its own, above the game. Any call may throw.
//
// It answers between frames with a one-text message (Object::Send) to the active object named after the placement:
//
//   OnAdLoaded                        JSON {responseId, mediationName, adUnitId, replacementReason}. While an ad shows
//                                     this is its replacement: after a tap ("clicked") or on the refresh timer.
//   OnAdFailedToLoad                  this ad unit gave nothing
//   OnAdLoadTelemetry                 JSON {result, adUnitId, latencyMs, layout, format, mediaEligible, trigger,
//                                     responseId, mediationName, errorCode, errorDomain, errorMessage,
//                                     adapters: [{adapter, latencyMs, errorCode, errorDomain, errorMessage}]}
//   OnAdShown, OnAdShowSuccess        on screen
//   OnAdShowFailed, OnAdFailedToShow  not on screen after all
//   OnAdClicked, OnAdImpression, OnAdCanClose
//   OnAdPaid                          JSON {valueMicros, precision, currencyCode, adUnitId}
//   OnAdExpired                       an hour old and never shown; a replacement is loading
//   OnAdDestroyed                     the view is gone: the player closed it
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

struct PixelSize {
  int width = 0, height = 0;
};

/// y counts from the top of the screen.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

struct NativeAdRequest {
  std::string adUnitId, layoutName;
  int aspectRatio = 1;  ///< Any, landscape, portrait, square.
  int scaleType = 0;    ///< Fit, inside, crop.
  int showCloseAfterSeconds = 0, enableCloseAfterSeconds = 0;
  bool rewardFullScreen = false;
  bool mediaAllowed = true;
};

/// One placement's ad and its view.
class NativeAdInstance {
 public:
  virtual ~NativeAdInstance() = default;

  virtual void SetCloseButtonScale(float scale) = 0;
  /// How often a showing creative is replaced; 0 for never.
  virtual void SetRefreshTime(int64_t seconds) = 0;
  /// "auto", "light" or "dark".
  virtual void SetBannerTheme(const std::string& theme) = 0;

  virtual void LoadAd(const NativeAdRequest& request) = 0;

  /// The screen that the next rectangle refers to.
  virtual void SetHostScreenSize(PixelSize size) = 0;
  /// Moves the view when it is already showing.
  virtual void ShowAd(PixelRect rect) = 0;
  /// Slides in from the bottom (0; y is then -1) or the top (1).
  virtual void ShowCollapseAd(PixelRect rect, int slideFrom, int animationMilliseconds) = 0;
  /// Drops the creative and its view; OnAdDestroyed follows if `notify` is set.
  virtual void DestroyAd(bool notify) = 0;

  /// Pixels per density-independent point.
  virtual float GetDisplayDensity() const = 0;

  /// A view's layout may only be touched from such a task, as the three calls below do.
  virtual void RunOnUiThread(std::function<void()> task) = 0;
  /// Of the window that holds the view; nothing while there is no view or it is not attached.
  virtual std::optional<PixelSize> RootViewSize() const = 0;
  /// From the host's screen to the window.
  virtual PixelRect MapHostRectToDecor(PixelRect rect, PixelSize rootView) const = 0;
  virtual void LayOutView(PixelRect requestedDisplayRect, PixelRect inDecor) = 0;
};

class NativeAdPlugin {
 public:
  virtual ~NativeAdPlugin() = default;

  /// May be null.
  virtual std::shared_ptr<NativeAdInstance> GetOrCreateAdInstance(const std::string& placementName) = 0;
  /// Removes that name's instance and its view, if any.
  virtual void DestroyAd(const std::string& placementName) = 0;
};

}  // namespace platform

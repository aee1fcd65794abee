// What the four native formats share: the plug-in instance, the walk down the ad unit ids, the plug-in's messages,
// the delivery of results and the report of paid impressions.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/prelude.h"
#include "platform/native_ad_plugin.h"
#include "sdk/ads/ad_types.h"
#include "sdk/tracking/ad_revenue_context.h"

namespace ZelvoSDK::Ads {

/// A native ad's status, and the event that it raises on reaching it.
enum class NativeAdEvent {
  None,         ///< Nothing is loaded; as an event, the view is gone.
  LoadRequest,  ///< As an event from a loaded ad, it expired and a replacement is loading.
  LoadAvaiable,
  LoadNotAvaiable,
  LoadTimeOut,
  ShowRequest,
  Show,
  ShowFailed,
  ShowSuccess,
  Click,
  Destroyed,  ///< Banners only: the plug-in's view, or the component's object, is gone.
};
ENUM_NAMES(NativeAdEvent, None, LoadRequest, LoadAvaiable, LoadNotAvaiable, LoadTimeOut, ShowRequest, Show, ShowFailed,
           ShowSuccess, Click, Destroyed)

/// What the runtime tells every format, before the format's object is first active.
struct NativeAdSetup {
  std::string placementName;  ///< The plug-in addresses its messages to it, so it must be unique among live ads.
  std::string itemName;       ///< The placement's name in analytics.
  List<std::string> androidIds, iosIds;
  std::string layoutName;
  Ads::MediaAspectRatio aspectRatio = Ads::MediaAspectRatio::ANY;
  Ads::ImageScaleType scaleType = Ads::ImageScaleType::FIT_CENTER;
  int attemptId = 0;
};

class NativeAd : public Component {
 public:
  using AdEvent = NativeAdEvent;
  using MediaAspectRatio = Ads::MediaAspectRatio;
  using ImageScaleType = Ads::ImageScaleType;
  using ResultCallback = std::function<void(AdEvent)>;

  static void Describe(Schema<NativeAd>& schema);

  virtual void LoadAd() = 0;
  virtual void ShowAd() = 0;
  /// Releases the plug-in's instance and raises None.
  virtual void DestroyAd() = 0;

  const std::string& CurrentAdapterName() const { return adapterName; }
  /// Empty once the ids have run out.
  std::string CurrentAdUnitId() const;
  const List<std::string>& priorityAdUnitIds() const { return androidAdUnitIds; }
  bool IsNativeOverlayShowing() const { return IsPresenting() || Status == AdEvent::Click; }

  /// How often the plug-in replaces the creative on screen; 0 for never.
  void SetRefreshTime(int seconds);
  int GetRefreshTime() const { return refreshTimeSeconds; }
  /// "auto", "light" or "dark".
  void SetBannerTheme(const std::string& theme);
  const std::string& BannerTheme() const { return bannerTheme; }
  /// For every native ad, not only this one.
  void SetCloseButtonScale(float scale);

  // The plug-in's messages; see platform/native_ad_plugin.h.
  virtual void OnAdLoaded(const std::string& json);
  virtual void OnAdFailedToLoad(const std::string& error);
  void OnAdLoadTelemetry(const std::string& json);
  virtual void OnAdShown(const std::string&) { Raise(AdEvent::Show); }
  virtual void OnAdShowSuccess(const std::string&) { Raise(AdEvent::ShowSuccess); }
  virtual void OnAdShowFailed(const std::string&) { Raise(AdEvent::ShowFailed); }
  void OnAdFailedToShow(const std::string& error) { OnAdShowFailed(error); }
  virtual void OnAdClicked(const std::string&) { Raise(AdEvent::Click); }
  virtual void OnAdDestroyed(const std::string&);
  virtual void OnAdExpired(const std::string&);
  void OnAdPaid(const std::string& json);
  void OnAdImpression(const std::string&) {}
  void OnAdCanClose(const std::string&) {}

  Event<AdEvent> onResult;
  Event<> onAllIdsFailedHost;

  AdEvent Status = AdEvent::None;
  bool isCanShowAd = false;             ///< A loaded creative is held.
  std::string adapterName = "Unknown";  ///< The mediated network of the last creative loaded.
  std::optional<Tracking::AdRevenueContext> RevenueContext;

 protected:
  /// What sets a format apart without changing its course.
  struct Format {
    const char* word;  ///< In analytics.
    const char *placementName, *itemName, *layoutName;
    int showCloseAfter, enableCloseAfter, refreshSeconds;
    // How the log lines about these failures begin; without a text they pass in silence.
    const char *oneShotError = nullptr, *listenerError = nullptr, *refreshError = nullptr;
    const char* lostInstanceError = nullptr;
    const char* paidError = "OnAdPaid parse error: ";
  };
  explicit NativeAd(const Format& format);

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

  void Configure(const NativeAdSetup& setup, int refreshSeconds);
  void ConfigureCloseButton(int showAfterSeconds, int enableAfterSeconds);

  // --- The plug-in ---

  virtual void InitializePlugin();
  /// Gets this placement's instance and sends it the settings. Throws what the plug-in throws.
  void Connect();
  virtual void SendInitialSettings();
  /// Whether there is an instance, after getting one if need be.
  bool EnsureAdInstance();
  /// Throws what the plug-in throws, and then keeps the instance.
  void ReleaseInstance();
  /// The common end of DestroyAd: forgets the creative, releases the instance and raises None.
  void DestroyAndRaise();
  void SendRefreshTime(int seconds);
  void SendScreenSize();

  // --- Loading ---

  virtual List<std::string> ActiveAdUnitIds() const { return androidAdUnitIds; }
  virtual bool IsUsableId(const std::string& id) const { return !id.empty(); }
  /// Walks the ids from the first.
  void StartLoad();
  void TryCurrentId();
  virtual void RequestLoad(const std::string& id);
  platform::NativeAdRequest RequestFor(const std::string& id) const;
  virtual void FailLoad() { Raise(AdEvent::LoadNotAvaiable); }
  virtual bool AcceptsLoadCallbacks() const { return true; }
  /// Whether a creative that has arrived takes the place of one on screen.
  virtual bool IsReplacement(std::string_view /*reason*/) const { return IsNativeOverlayShowing(); }
  virtual void TakeFreshLoad();

  Routine IELoadAd(ResultCallback callback, std::string item, float timeOut);
  Routine IEShowAd(ResultCallback callback, std::string item);

  // --- Results ---

  bool IsPresenting() const;
  /// Sets the status and delivers it.
  virtual void Raise(AdEvent event);
  void Deliver(AdEvent event);

  // --- Logging ---

  virtual std::string LogPrefix() const { return "[" + placementName + "] "; }
  virtual void Info(std::string_view text) const;
  void Warn(std::string_view text) const;
  void Error(std::string_view text) const;
  virtual void LogPaidMessage(const std::string& json) const { Info("OnAdPaid message: " + json); }
  /// How the log names the network that paid.
  virtual std::string PayerText(const std::string& network) const { return network + " (" + adapterName + ")"; }
  /// Runs `action`; if it throws, warns with `failure` (unless null) and the message, and gives false.
  bool Attempt(const char* failure, const std::function<void()>& action) const;

  std::string placementName, itemName, layoutName;
  List<std::string> androidAdUnitIds;  ///< In order of priority.
  List<std::string> iosAdUnitIds;      ///< For another platform.
  MediaAspectRatio desiredAspectRatio = MediaAspectRatio::ANY;
  ImageScaleType desiredScaleType = ImageScaleType::FIT_CENTER;
  int showCloseButtonAfterSeconds, enableCloseButtonAfterSeconds, refreshTimeSeconds;
  bool isSupportMedia = true;
  std::string bannerTheme = "auto";
  bool loadOnStart = true, showOnLoaded = true;

  std::shared_ptr<platform::NativeAdInstance> adInstance;
  int currentAdIndex = 0;
  /// Hears the events up to the next one that ends a load or a show.
  ResultCallback oneShot;

 private:
  void SendCloseButtonScale(float scale);
  void ReportPaid(const std::string& json);

  Format format;
  int attemptId = 0;
  Subscription scaleChanges;
};

}  // namespace ZelvoSDK::Ads

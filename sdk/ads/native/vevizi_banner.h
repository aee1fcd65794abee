// A native strip at an edge of the screen, at given pixels or over an object, while the game goes on.
#pragma once

#include "sdk/ads/native/native_ad.h"

namespace ZelvoSDK::Ads {

class VeviziBanner : public NativeAd {
 public:
  enum class BannerPosition { Top, Bottom };
  enum class BannerPlacementMode { ScreenEdge, CustomPixels, RectTransform };

  VeviziBanner();
  static void Describe(Schema<VeviziBanner>& schema);

  void ConfigureRuntime(const NativeAdSetup& setup, int heightPixels, int refreshSeconds, bool safeArea);

  void LoadAd() override { LoadAd(nullptr); }
  void LoadAd(ResultCallback callback);
  void ShowAd() override { ShowAd(nullptr); }
  /// Loads first if need be.
  void ShowAd(ResultCallback callback);
  void DestroyAd() override;
  void Hide() { DestroyAd(); }
  bool IsReady() const { return isCanShowAd; }

  // These take effect with the next show or UpdateVisiblePlacement.
  void SetRectTransformPlacement(const ObjectRef& target);
  void SetPlacementPixels(int x, int yTop, int width, int height, bool useSafeArea);
  void SetScreenEdgePlacement(BannerPosition edge, int heightPx, int widthPx, int horizontalMargin, int verticalOffset);
  void UpdateVisiblePlacement();

  /// In pixels, y from the top.
  platform::PixelRect ComputeBannerRect() const;
  engine::Rect CurrentScreenRect() const;
  bool IsTopEdgePlacement() const;
  float GetPixelsPerDp() const;
  int GetMinimumBannerHeightPx() const;

  void StartAutoRefresh();
  void StopAutoRefresh() { SendRefreshTime(0); }
  /// Changes nothing: banners load images only.
  void SetVideoEnabled(bool enabled);

  List<std::string> GetConfiguredAdUnitIds() const;
  List<std::string> ActiveAdUnitIds() const override { return GetConfiguredAdUnitIds(); }
  using NativeAd::EnsureAdInstance;

  void OnAdShowSuccess(const std::string& text) override;
  void OnAdShowFailed(const std::string& error) override;
  void OnAdDestroyed(const std::string&) override;
  void OnAdExpired(const std::string& text) override;

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  void InitializePlugin() override;
  void SendInitialSettings() override;
  bool IsUsableId(const std::string& id) const override;
  void RequestLoad(const std::string& id) override;
  void FailLoad() override;
  bool AcceptsLoadCallbacks() const override { return acceptLoadCallbacks; }
  void TakeFreshLoad() override;
  void Raise(AdEvent event) override;

  std::string LogPrefix() const override;
  void Info(std::string_view text) const override;
  void LogPaidMessage(const std::string&) const override {}
  std::string PayerText(const std::string& network) const override { return network; }

  void Present();
  bool CoversObject() const { return placementMode == BannerPlacementMode::RectTransform && placementRectTransform; }

  /// Read only when `androidAdUnitIds` has no usable id.
  List<std::string> androidImageOnlyAdUnitIds, androidVideoAdUnitIds;
  List<std::string> iosImageOnlyAdUnitIds, iosVideoAdUnitIds;
  float minimumBannerHeightDp = 32;
  float minimumVideoSizeDp = 120, minimumContentWidthDp = 144;  ///< Not read while banners load images only.
  BannerPlacementMode placementMode = BannerPlacementMode::ScreenEdge;
  BannerPosition position = BannerPosition::Bottom;
  int bannerWidthPx = 0;  ///< 0 for all that the margins leave.
  int bannerHeightPx = 90;
  int horizontalMarginPx = 0, verticalOffsetPx = 0;
  int customX = 0, customY = 0;
  bool respectSafeArea = true;
  ObjectRef placementRectTransform;
  bool verboseLog = true;

  bool isLoading = false, isShowing = false;
  bool acceptLoadCallbacks = false, wantShowAfterLoad = false;
  bool isDispatchingEvent = false, showFailedMeanwhile = false;
};
ENUM_NAMES(VeviziBanner::BannerPosition, Top, Bottom)
ENUM_NAMES(VeviziBanner::BannerPlacementMode, ScreenEdge, CustomPixels, RectTransform)

}  // namespace ZelvoSDK::Ads

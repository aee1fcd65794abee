// A native medium rectangle (300 x 250 points, scaled to the screen) at one of nine places or over an object.
#pragma once

#include "sdk/ads/native/native_ad.h"

namespace ZelvoSDK::Ads {

/// Its ad is destroyed whenever it is disabled.
class VeviziMREC : public NativeAd {
 public:
  enum class MrecPosition {
    Center,
    TopCenter,
    BottomCenter,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    CenterLeft,
    CenterRight,
    CustomRectTransform,
  };

  VeviziMREC();
  static void Describe(Schema<VeviziMREC>& schema);

  void ConfigureRuntime(const NativeAdSetup& setup, int showCloseAfterSeconds, int enableCloseAfterSeconds,
                        bool supportMedia, int refreshSeconds);

  void LoadAd() override;
  /// Throws what the plug-in throws.
  void ShowAd() override;
  void DestroyAd() override;

  using NativeAd::IELoadAd;
  using NativeAd::IEShowAd;

  // These two take effect with the next show or UpdateVisiblePlacement.
  void SetPosition(MrecPosition value, bool useSafeArea);
  void SetRectTransformPlacement(const ObjectRef& target);
  void UpdateVisiblePlacement();
  /// The gap that the top and bottom rows leave for a banner.
  void SetBannerAvoidanceHeight(int pixels);

  /// In pixels, y from the top.
  platform::PixelRect GetScreenRect() const;
  engine::Rect CurrentScreenRect() const;
  /// False when it is to cover an object and there is none to project onto the screen.
  bool isHasCamera() const { return position != MrecPosition::CustomRectTransform || CoveredObject(); }

  void OnAdLoaded(const std::string& json) override;
  void OnAdFailedToLoad(const std::string& error) override;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override { DestroyAd(); }
  void OnDestroyed() override;

  bool AcceptsLoadCallbacks() const override { return acceptLoadCallbacks; }

  ObjectRef CoveredObject() const;
  platform::PixelRect AnchoredRect() const;
  void MoveView(platform::PixelRect rect);
  bool IsLatest() const;

  MrecPosition position = MrecPosition::Center;
  bool respectSafeArea = true;
  int offsetX = 0, offsetY = 0;  ///< Inwards from an edge; right and down from the middle.
  bool avoidBannerOverlap = true;
  int bannerAvoidanceHeightPx = 150;  ///< Below 1, the gap follows the ad's scale.
  ObjectRef placementRectTransform;

  bool acceptLoadCallbacks = false;
};
ENUM_NAMES(VeviziMREC::MrecPosition, Center, TopCenter, BottomCenter, TopLeft, TopRight, BottomLeft, BottomRight,
           CenterLeft, CenterRight, CustomRectTransform)

}  // namespace ZelvoSDK::Ads

// What a placement holds: a native instance, a standard handle or nothing. It spares the runtime asking which.
#pragma once

#include <memory>
#include <optional>

#include "sdk/ads/native/native_ad.h"
#include "sdk/ads/standard_handle.h"

namespace ZelvoSDK::Ads {

enum class LoadedSource { None, Native, Standard };
ENUM_NAMES(LoadedSource, None, Native, Standard)

struct Creative {
  /// A native instance for `placement` under `parent`: configured and awake, but not yet loading.
  static Ref<NativeAd> CreateNative(const AdPlacementConfig& placement, const NativeAdSetup& setup,
                                    const ObjectRef& parent);

  /// Leaves it empty. A native instance raises None meanwhile, so make its events stale first.
  void Destroy();

  /// A standard creative that has loaded but can no longer be shown.
  bool IsStale() const { return Source == LoadedSource::Standard && !(Standard && Standard->IsAvailable()); }
  std::string NetworkName() const;
  /// "native" or "standard", as the flow log writes it.
  std::string SourceWord() const;
  void SetRevenueContext(const Tracking::AdRevenueContext& context) const;

  // For inline formats; the others ignore these.
  void SetSlot(const ObjectRef& slot) const;
  void UpdateVisiblePlacement() const;
  int BannerHeightPixels() const;
  void SetBannerInset(int pixels) const;
  /// Of a medium rectangle, in pixels with y from the top.
  std::optional<engine::Rect> ScreenRect() const;

  Ref<NativeAd> Native;
  std::shared_ptr<StandardHandle> Standard;
  LoadedSource Source = LoadedSource::None;  ///< None while it is still loading.
};

}  // namespace ZelvoSDK::Ads

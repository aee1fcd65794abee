// One creative of the standard ad network, from its single load to its destruction.
#pragma once

#include <memory>
#include <optional>

#include "platform/ad_network.h"
#include "sdk/ads/ad_config.h"
#include "sdk/tracking/ad_revenue_context.h"

namespace ZelvoSDK::Ads {

class AdManager;

/// Make it with std::make_shared and end it with Destroy: until then the client's ad and the handle keep each other
/// alive. That lets a callback destroy the handle that calls it, and lets a late paid event still be reported.
/// After Destroy no callback runs.
class StandardHandle : public engine::Referent, public std::enable_shared_from_this<StandardHandle> {
 public:
  using Action = std::function<void()>;
  using Failure = std::function<void(const std::string& error)>;

  StandardHandle(Ref<AdManager> owner, AdPlacementConfig config, std::string id, ObjectRef slot, int attemptId);

  /// A banner view answers again whenever the client reloads it.
  void Load(Action success, Failure fail);
  bool IsAvailable() const;
  /// A banner view calls `shown` at once, and never `closed`. Throws what the client throws.
  void Show(Action shown, Action closed, Action rewardEarned, Failure failed);
  void Hide();
  void Destroy();

  /// Empty when the client does not say.
  std::string GetLoadedNetworkName() const { return LoadedSource().name; }
  int BannerHeightPixels() const;

  // Only a medium rectangle moves; a banner keeps the place that it was made for.
  void SetSlot(ObjectRef newSlot);
  void SetBannerInset(int pixels);
  void RefreshPosition() { ApplyStandardMrecSidePosition(); }
  void ApplyStandardMrecSidePosition();
  /// In pixels, y from the top; empty until it has been placed.
  const engine::Rect& CurrentScreenRect() const { return currentScreenRect; }

  std::optional<Tracking::AdRevenueContext> RevenueContext;

 private:
  void LoadBanner(Action success, Failure fail);
  void LoadFullScreen(Action success, Failure fail);
  void Watch(platform::Ad& ad);
  platform::AdSource LoadedSource() const;
  void OnPaid(const platform::AdValue& value) const;
  void OnClicked() const;
  bool HoldsAppOpen() const { return fullScreen && config.standardFormat == StandardAdFormat::AppOpen; }

  /// Keeps the handle alive while `callback` runs, and drops the call once the handle is destroyed.
  template <class Callback>
  auto UnlessDisposed(Callback callback) {
    return [self = shared_from_this(), callback = std::move(callback)](const auto&... args) {
      if (!self->disposed) callback(args...);
    };
  }

  const Ref<AdManager> owner;
  const AdPlacementConfig config;
  const std::string id;
  const int attemptId;
  ObjectRef slot;

  // At most one of the two.
  std::shared_ptr<platform::BannerView> banner;
  std::shared_ptr<platform::FullScreenAd> fullScreen;

  bool loaded = false, disposed = false;
  double loadedAt = 0;
  double appOpenExpiresAtUtc = 0;

  Vec2 bannerSize{0, 0};
  float deviceScale = 1;
  int bannerInset = 0;
  engine::Rect currentScreenRect;
  std::optional<platform::AdPoint> lastPositionDp;
};

}  // namespace ZelvoSDK::Ads

// The standard ad network on this device: it fills requests with sample cards.
#pragma once

#include "platform/ad_network.h"

namespace platform::local {

class LocalAdNetwork : public AdNetwork {
 public:
  AdRequestConfiguration RequestConfiguration() const override { return configuration; }
  void SetRequestConfiguration(AdRequestConfiguration value) override { configuration = std::move(value); }
  /// A card lies inside the app, so there is no background to send the app to.
  void SetPauseAppInBackground(bool) override {}

  void Initialize(std::function<void(bool hasStatus)> done) override;

  /// A point is a stage unit, so cards keep their proportion to the game in a window of any size.
  float DeviceScale() const override;

  std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, BannerSize size, BannerAnchor anchor) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, BannerSize size, AdPoint topLeft) override;
  void LoadFullScreen(FullScreenFormat format, const std::string& adUnitId, FullScreenLoaded answer) override;

 private:
  AdRequestConfiguration configuration;
};

}  // namespace platform::local

// The ad handler that serves banners, interstitials and rewarded videos from one network.
#pragma once

#include "framework/ads/ad_interfaces.h"

namespace Kestrova::Ads::Impl {

/// A show request ends once, closed or failed, and hears nothing afterwards. The network's events do not say which
/// request they answer, so a request fails at once while another of its kind is under way.
///
/// Each of the network's events is passed on through the handler's own only the first time that it is raised.
class SingleAdvertisementHandler final : public Api::IAdHandler {
 public:
  /// The most preloads after failed fetches, per kind of ad, until a tagged show of that kind.
  static constexpr int RetryTimes = 5;

  explicit SingleAdvertisementHandler(const Api::IAdNetworkFactory* networkFactory);
  ~SingleAdvertisementHandler() override;

  std::string_view Identifier() const override { return "Single"; }

  using IAdRequests::ShowInterstitialAd;
  using IAdRequests::ShowRewardedVideoAd;
  void ShowInterstitialAd(std::string_view tag, Api::Callback onClosed, Api::Callback onFailed) override;
  void ShowRewardedVideoAd(std::string_view tag, Api::Callback onSucces, Api::Callback onClosed,
                           Api::Callback onFailed) override;

  void ShowBannerAd() override { network->ShowBannerAd(); }
  void HideBannerAd() override { network->HideBannerAd(); }

  void PreloadInterstitialAd() override { PreloadInterstitialAd({}); }
  void PreloadInterstitialAd(std::string_view tag) { network->PreloadInterstitialAd(tag); }
  void PreloadRewardedVideoAd() override { PreloadRewardedVideoAd({}); }
  void PreloadRewardedVideoAd(std::string_view tag) { network->PreloadRewardedVideoAd(tag); }

 private:
  class FullScreenAd;

  void ForwardEventsOnce();

  std::unique_ptr<Api::IAdNetwork> network;
  std::unique_ptr<FullScreenAd> interstitial, rewardedVideo;
  std::array<engine::Subscription, Api::kAdEventCount> forwarders;
};

}  // namespace Kestrova::Ads::Impl

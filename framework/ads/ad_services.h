// The advertising façade, the network and handler that have no ads, and the factories that pick among them.
#pragma once

#include "engine/scene/fwd.h"
#include "framework/ads/ad_interfaces.h"

namespace Kestrova::Ads::Api {

// Passes advertising requests on to the one handler it owns, and declares a handler and a network
// that can stand in where there are no ads. A request goes from the façade to its handler with the
// callbacks moved along, and the façade keeps no state of its own about it. The null handler
// answers through those callbacks, whereas the null network answers by raising its failure events.
// The factories build networks and handlers from a description, and a handler's parameters carry
// the network factory.
class KestrovaAdvertisement final : public IAdvertisement {
 public:
  // Takes ownership. The handler must not be null, since the calls below use it without a check.
  explicit KestrovaAdvertisement(std::unique_ptr<IAdHandler> adHandler) : _adHandler(std::move(adHandler)) {}

  // The reference is valid only as long as this façade lives.
  IAdHandler& AdHandler() const override { return *_adHandler; }

  using IAdRequests::ShowInterstitialAd;
  using IAdRequests::ShowRewardedVideoAd;
  // Declaring this overload hides the ones without a tag, which the using lines bring back. Those
  // pass an empty tag and arrive here.
  void ShowInterstitialAd(std::string_view tag, Callback onClosed, Callback onFailed) override {
    _adHandler->ShowInterstitialAd(tag, std::move(onClosed), std::move(onFailed));
  }
  void ShowRewardedVideoAd(std::string_view tag, Callback onSucces, Callback onClosed, Callback onFailed) override {
    _adHandler->ShowRewardedVideoAd(tag, std::move(onSucces), std::move(onClosed), std::move(onFailed));
  }
  void ShowBannerAd() override { _adHandler->ShowBannerAd(); }
  void HideBannerAd() override { _adHandler->HideBannerAd(); }
  void PreloadInterstitialAd() override { _adHandler->PreloadInterstitialAd(); }
  void PreloadRewardedVideoAd() override { _adHandler->PreloadRewardedVideoAd(); }

 private:
  std::unique_ptr<IAdHandler> _adHandler;
};

/// Answers every show request at once with onClosed, then onFailed.
class NullAdHandler final : public IAdHandler {
 public:
  std::string_view Identifier() const override { return "Null"; }

  using IAdRequests::ShowInterstitialAd;
  using IAdRequests::ShowRewardedVideoAd;
  void ShowInterstitialAd(std::string_view tag, Callback onClosed, Callback onFailed) override;
  // `onSucces` is never called.
  void ShowRewardedVideoAd(std::string_view tag, Callback onSucces, Callback onClosed, Callback onFailed) override;
  // Banner and preload requests do nothing, and no event reports that.
  void ShowBannerAd() override {}
  void HideBannerAd() override {}
  void PreloadInterstitialAd() override {}
  void PreloadRewardedVideoAd() override {}
};

/// Fails every fetch and every show before the call returns.
class NullAdNetwork : public IAdNetwork {
 public:
  std::string_view Identifier() const override { return "Null"; }
  void Init(const Common::Api::Arguments&) override {}

  // Listeners run inside this call, so one that preloads again straight from the event re-enters
  // this method.
  void PreloadInterstitialAd(std::string_view) override { OnInterstitialAdFetchFailed.Raise(kMessage); }
  void ShowInterstitialAd(std::string_view) override { OnInterstitialAdShowFailed.Raise(kMessage); }
  // Matches the failing calls: code that asks first never gets as far as a show.
  bool IsInterstitialAdAvailable(std::string_view) const override { return false; }

  void PreloadRewardedVideoAd(std::string_view) override { OnRewardedVideoAdFetchFailed.Raise(kMessage); }
  void ShowRewardedVideoAds(std::string_view) override { OnRewardedVideoAdShowFailed.Raise(kMessage); }
  bool IsRewardedVideoAvailable(std::string_view) const override { return false; }

  // Unlike the calls above, the banner calls raise no event, so a listener hears neither a load
  // nor an error.
  void ShowBannerAd() override {}
  void HideBannerAd() override {}
  void DestroyBannerAd() override {}
  bool IsBannerAdAvailable() const override { return false; }

 private:
  // The text that all four failure events carry.
  static constexpr const char* kMessage = "NullAdNetwork";
};

// Joins the base that does the building with the interface that handlers are given; the one
// GetService below overrides the interface's.
class AdNetworkFactory final : public Common::Impl::DefaultFactoryBase<IAdNetwork, NullAdNetwork>,
                               public IAdNetworkFactory {
 public:
  AdNetworkFactory();
  /// `parameters` go to the network's Init, not to its constructor.
  std::unique_ptr<IAdNetwork> GetService(std::string_view description,
                                         const Common::Api::Arguments& parameters) const override;
};

class AdHandlerFactory final : public Common::Impl::DefaultFactoryBase<IAdHandler, NullAdHandler>,
                               public IAdHandlerFactory {
 public:
  AdHandlerFactory();
  /// `parameters` hold one `const IAdNetworkFactory*`.
  std::unique_ptr<IAdHandler> GetService(std::string_view description,
                                         const Common::Api::Arguments& parameters) const override;
};

void RegisterAds(engine::Registry& registry);

}  // namespace Kestrova::Ads::Api

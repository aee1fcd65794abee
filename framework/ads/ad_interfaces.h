// The three tiers of the framework's advertising: a network, a handler that turns requests into network calls, and
// the façade. The game's real ads do not pass through here but through the SDK's AdManager.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "framework/common/factory.h"

namespace Kestrova::Ads::Api {

/// May be empty.
using Callback = std::function<void()>;
/// Carries the network's message. A network may raise it inside the call that caused it.
using AdEvent = engine::Event<const std::string&>;

struct IBannerAdEvents {
  AdEvent OnBannerAdLoaded;
  AdEvent OnBannerAdError;
};

struct IInterstitialAdEvents {
  AdEvent OnInterstitialAdAvailable;
  AdEvent OnInterstitialAdShow;
  AdEvent OnInterstitialAdHide;
  AdEvent OnInterstitialAdShowFailed;
  AdEvent OnInterstitialAdFetchFailed;
};

struct IRewardedVideoAdEvents {
  AdEvent OnRewardedVideoAdAvailable;
  AdEvent OnRewardedVideoAdShow;
  AdEvent OnRewardedVideoAdHide;
  AdEvent OnRewardedVideoAdShowFailed;
  AdEvent OnRewardedVideoAdFetchFailed;
  AdEvent OnRewardedVideoAdResultComplete;  ///< The video was watched to its reward; comes before the Hide.
};

struct NamedAdEvent {
  std::string_view name;
  AdEvent& event;
};
inline constexpr size_t kAdEventCount = 13;

/// Every event of a network or a handler, always in the same order.
template <class Source>
std::array<NamedAdEvent, kAdEventCount> EventsOf(Source& source) {
  return {{
      {"OnBannerAdError", source.OnBannerAdError},
      {"OnBannerAdLoaded", source.OnBannerAdLoaded},
      {"OnInterstitialAdAvailable", source.OnInterstitialAdAvailable},
      {"OnInterstitialAdFetchFailed", source.OnInterstitialAdFetchFailed},
      {"OnInterstitialAdHide", source.OnInterstitialAdHide},
      {"OnInterstitialAdShow", source.OnInterstitialAdShow},
      {"OnInterstitialAdShowFailed", source.OnInterstitialAdShowFailed},
      {"OnRewardedVideoAdAvailable", source.OnRewardedVideoAdAvailable},
      {"OnRewardedVideoAdFetchFailed", source.OnRewardedVideoAdFetchFailed},
      {"OnRewardedVideoAdHide", source.OnRewardedVideoAdHide},
      {"OnRewardedVideoAdResultComplete", source.OnRewardedVideoAdResultComplete},
      {"OnRewardedVideoAdShow", source.OnRewardedVideoAdShow},
      {"OnRewardedVideoAdShowFailed", source.OnRewardedVideoAdShowFailed},
  }};
}

// Below, a tag names a placement of the network; the empty tag is its default placement.

class IInterstitialAd : public IInterstitialAdEvents {
 public:
  virtual ~IInterstitialAd() = default;
  virtual void PreloadInterstitialAd(std::string_view tag) = 0;
  virtual void ShowInterstitialAd(std::string_view tag) = 0;
  virtual bool IsInterstitialAdAvailable(std::string_view tag) const = 0;
};

class IRewardedVideoAd : public IRewardedVideoAdEvents {
 public:
  virtual ~IRewardedVideoAd() = default;
  virtual void PreloadRewardedVideoAd(std::string_view tag) = 0;
  virtual void ShowRewardedVideoAds(std::string_view tag) = 0;
  virtual bool IsRewardedVideoAvailable(std::string_view tag) const = 0;
};

class IBannerAd : public IBannerAdEvents {
 public:
  virtual ~IBannerAd() = default;
  virtual void ShowBannerAd() = 0;
  virtual void HideBannerAd() = 0;
  virtual void DestroyBannerAd() = 0;
  virtual bool IsBannerAdAvailable() const = 0;
};

class IAdNetworkInit {
 public:
  virtual ~IAdNetworkInit() = default;
  virtual void Init(const Common::Api::Arguments& parameters) = 0;
};

class IAdNetwork : public IInterstitialAd, public IRewardedVideoAd, public IBannerAd, public IAdNetworkInit {
 public:
  virtual std::string_view Identifier() const = 0;
};

/// What can be asked of a handler, and so of the façade.
class IAdRequests {
 public:
  virtual ~IAdRequests() = default;

  virtual void ShowInterstitialAd(std::string_view tag, Callback onClosed, Callback onFailed) = 0;
  virtual void ShowRewardedVideoAd(std::string_view tag, Callback onSucces, Callback onClosed, Callback onFailed) = 0;
  virtual void ShowBannerAd() = 0;
  virtual void HideBannerAd() = 0;
  virtual void PreloadInterstitialAd() = 0;
  virtual void PreloadRewardedVideoAd() = 0;

  void ShowInterstitialAd(Callback onClosed, Callback onFailed) {
    ShowInterstitialAd({}, std::move(onClosed), std::move(onFailed));
  }
  void ShowRewardedVideoAd(Callback onSucces, Callback onClosed, Callback onFailed) {
    ShowRewardedVideoAd({}, std::move(onSucces), std::move(onClosed), std::move(onFailed));
  }
};

class IAdHandler : public IAdRequests,
                   public IBannerAdEvents,
                   public IInterstitialAdEvents,
                   public IRewardedVideoAdEvents {
 public:
  virtual std::string_view Identifier() const = 0;
};

class IAdvertisement : public IAdRequests {
 public:
  virtual IAdHandler& AdHandler() const = 0;
};

template <class Service>
class IServiceFactory {
 public:
  virtual ~IServiceFactory() = default;
  virtual std::unique_ptr<Service> GetService(std::string_view description,
                                              const Common::Api::Arguments& parameters) const = 0;
};
using IAdNetworkFactory = IServiceFactory<IAdNetwork>;
using IAdHandlerFactory = IServiceFactory<IAdHandler>;

}  // namespace Kestrova::Ads::Api

/*
 * Shows interstitials and rewarded videos from one network, with a FullScreenAd per kind that
 * keeps the single request under way. A show stores its request, calls the network and then waits
 * for the network's events. The event that ends the request empties the slot first and runs the
 * caller's callback second; after a hide or a failed fetch a preload with the same tag can follow.
 * Events that arrive while the slot is empty are ignored.
 */
#include "framework/ads/single_advertisement_handler.h"

#include <functional>
#include <optional>

#include "framework/common/extentions.h"

namespace Kestrova::Ads::Impl {

using Api::AdEvent;
using Api::Callback;
using Api::IAdNetwork;
using Common::Extentions::Raise;

/// One kind of full-screen ad on the network: its request under way and its retries.
class SingleAdvertisementHandler::FullScreenAd : engine::Referent {
 public:
  /// Not IAdNetwork's own member pointers: g++ 12's sanitizer misjudges those that come from its second base.
  struct Calls {
    std::function<void(IAdNetwork&, std::string_view tag)> preload, show;
  };
  struct Request {
    std::string tag;
    Callback onSucces, onClosed, onFailed;
  };

  FullScreenAd(IAdNetwork& network, Calls calls, AdEvent& fetchFailed, AdEvent& showFailed, AdEvent& hide)
      : network(network), calls(std::move(calls)), fetchFailed(fetchFailed) {
    // The slot is emptied before onFailed runs, so that callback can start a new show at once.
    // `ended` keeps the tag alive for the retries, which take it as a view.
    On(fetchFailed, [this] {
      const Request ended = End();
      Raise(ended.onFailed);
      RetryFetch(ended.tag);
    });
    On(showFailed, [this] { Raise(End().onFailed); });
    On(hide, [this] {
      const Request ended = End();
      Raise(ended.onClosed);
      Preload(ended.tag);
    });
  }

  void RewardOn(AdEvent& complete) {
    // The callback is moved out as it is called, so a second completion for the same request finds
    // it empty and does nothing. The request itself stays under way until a hide or a failure.
    On(complete, [this] { Raise(std::exchange(current->onSucces, {})); });
  }

  void Show(Request request) {
    if (current) return Raise(request.onFailed);
    // The network may raise an ending event inside calls.show, which destroys the stored request
    // and its string, so the call gets a separate copy of the tag.
    const std::string tag = request.tag;
    // Has to come before the call, or an event raised during it would find no request and be
    // dropped.
    current = std::move(request);
    calls.show(network, tag);
    if (!tag.empty()) fetchRetryCounter = 0;
  }

 private:
  /// `react` hears the event only while a request is under way.
  void On(AdEvent& event, Callback react) {
    event.Listen(*this, [this, react = std::move(react)](const std::string&) {
      if (current) react();
    });
  }

  // Needs a request under way, since dereferencing an empty optional is undefined; On checks this
  // before each reaction.
  Request End() { return *std::exchange(current, std::nullopt); }

  void Preload(std::string_view tag) { calls.preload(network, tag); }

  /// Goes on for as long as the network fails on the spot.
  void RetryFetch(std::string_view tag) {
    bool failed = true;
    const engine::Subscription watch = fetchFailed.Subscribe([&failed](const std::string&) { failed = true; });
    // The flag is cleared before each preload, so only a failure raised during that preload brings
    // another round. With the counter at 3 and a network that fails at once, two preloads run and
    // the loop stops at 5.
    while (std::exchange(failed, false) && fetchRetryCounter < RetryTimes) {
      ++fetchRetryCounter;
      Preload(tag);
    }
  }

  IAdNetwork& network;
  Calls calls;
  AdEvent& fetchFailed;
  std::optional<Request> current;
  int fetchRetryCounter = 0;
};

SingleAdvertisementHandler::SingleAdvertisementHandler(const Api::IAdNetworkFactory* networkFactory)
    : network(networkFactory->GetService("default", {})) {
  ForwardEventsOnce();

  interstitial = std::make_unique<FullScreenAd>(
      *network, FullScreenAd::Calls{&IAdNetwork::PreloadInterstitialAd, &IAdNetwork::ShowInterstitialAd},
      network->OnInterstitialAdFetchFailed, network->OnInterstitialAdShowFailed, network->OnInterstitialAdHide);
  rewardedVideo = std::make_unique<FullScreenAd>(
      *network, FullScreenAd::Calls{&IAdNetwork::PreloadRewardedVideoAd, &IAdNetwork::ShowRewardedVideoAds},
      network->OnRewardedVideoAdFetchFailed, network->OnRewardedVideoAdShowFailed, network->OnRewardedVideoAdHide);
  rewardedVideo->RewardOn(network->OnRewardedVideoAdResultComplete);

  PreloadInterstitialAd({});
  PreloadRewardedVideoAd({});
  const IAdNetwork& chosen = *network;
  engine::Log::Info("SingleAdvertisementHandler - network {}", engine::FullTypeName(typeid(chosen)));
}

// Defined here because deleting a FullScreenAd needs its complete type. Members are destroyed in
// reverse order, so both ads go before the network they refer to.
SingleAdvertisementHandler::~SingleAdvertisementHandler() = default;

void SingleAdvertisementHandler::ForwardEventsOnce() {
  // Sources and targets are paired by index, so both lists must have the same order.
  const auto sources = Api::EventsOf(*network);
  const auto targets = Api::EventsOf(*this);
  for (size_t i = 0; i < forwarders.size(); ++i) {
    forwarders[i] = sources[i].event.Subscribe(
        [&forwarder = forwarders[i], &target = targets[i].event](const std::string& message) {
          forwarder = {};
          target.Raise(message);
        });
  }
}

void SingleAdvertisementHandler::ShowInterstitialAd(std::string_view tag, Callback onClosed, Callback onFailed) {
  interstitial->Show({std::string(tag), {}, std::move(onClosed), std::move(onFailed)});
}

void SingleAdvertisementHandler::ShowRewardedVideoAd(std::string_view tag, Callback onSucces, Callback onClosed,
                                                     Callback onFailed) {
  rewardedVideo->Show({std::string(tag), std::move(onSucces), std::move(onClosed), std::move(onFailed)});
}

}  // namespace Kestrova::Ads::Impl

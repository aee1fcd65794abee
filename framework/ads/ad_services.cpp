/*
 * Implements the handler that has no ads and the two factories, whose constructors register the
 * classes they can build.
 */
#include "framework/ads/ad_services.h"

#include "engine/content/registry.h"
#include "framework/ads/ad_handler_debugger.h"
#include "framework/ads/single_advertisement_handler.h"

namespace Kestrova::Ads::Api {

using Common::Api::Arguments;

void NullAdHandler::ShowInterstitialAd(std::string_view, Callback onClosed, Callback onFailed) {
  if (onClosed) onClosed();
  if (onFailed) onFailed();
}

void NullAdHandler::ShowRewardedVideoAd(std::string_view tag, Callback, Callback onClosed, Callback onFailed) {
  // The success callback is dropped, so no reward is ever granted here; the other two are answered
  // as for an interstitial.
  ShowInterstitialAd(tag, std::move(onClosed), std::move(onFailed));
}

AdNetworkFactory::AdNetworkFactory() { Register<NullAdNetwork>(); }

std::unique_ptr<IAdNetwork> AdNetworkFactory::GetService(std::string_view description,
                                                         const Arguments& parameters) const {
  std::unique_ptr<IAdNetwork> network = DefaultFactoryBase::GetService(description, {});
  // Runs before the network is handed out, so callers never have to initialise it themselves.
  network->Init(parameters);
  return network;
}

AdHandlerFactory::AdHandlerFactory() {
  Register<Impl::SingleAdvertisementHandler, const IAdNetworkFactory*>();
  Register<NullAdHandler>();
}

std::unique_ptr<IAdHandler> AdHandlerFactory::GetService(std::string_view description,
                                                         const Arguments& parameters) const {
  // The qualified name selects the base's version; a plain call would come straight back here.
  return DefaultFactoryBase::GetService(description, parameters);
}

// Only the logging component goes into the engine's registry; networks and handlers are registered
// with their factories.
void RegisterAds(engine::Registry& registry) { registry.Add<Debugging::AdHandlerDebugger>(); }

}  // namespace Kestrova::Ads::Api

/*
 * Turns placement enumerators into their text keys and mediation adapters' class names into names
 * fit for display. The two conversions are independent and keep no state. A value outside the
 * placement enum throws, whereas an adapter that is not known still gets a name, cut from its
 * class name.
 */
#include "sdk/ads/ad_types.h"

#include <stdexcept>

#include "sdk/core/text.h"

namespace ZelvoSDK::Ads {
namespace {

constexpr std::pair<std::string_view, std::string_view> KnownAdapters[] = {
    {"com.google.ads.mediation.admob.AdMobAdapter", "Google AdMob"},
    {"com.google.android.gms.ads.mediation.admob.AdMobAdapter", "Google AdMob"},
    {"com.google.ads.mediation.facebook.FacebookMediationAdapter", "Meta Audience Network"},
    {"com.facebook.ads.mediation.MetaMediationAdapter", "Meta Audience Network"},
    {"com.applovin.mediation.adapters.AppLovinMediationAdapter", "AppLovin"},
    {"com.applovin.mediation.adapter.AppLovinMediationAdapter", "AppLovin"},
    {"com.google.ads.mediation.pangle.PangleMediationAdapter", "Pangle"},
    {"com.mbridge.msdk.reward.MBridgeAdapter", "Mintegral"},
    {"com.mbridge.msdk.newinterstitial.out.MBridgeAdapter", "Mintegral"},
    {"com.google.ads.mediation.mintegral.MintegralMediationAdapter", "Mintegral"},
    {"com.kestrova.ads.mediation.SampleMediationAdapter", "Sample Ads"},
    {"com.kestrova.ads.SampleAdapter", "Sample Ads"},
    {"com.google.ads.mediation.vungle.VungleMediationAdapter", "Liftoff Monetize (Vungle)"},
    {"com.vungle.mediation.VungleAdapter", "Liftoff Monetize (Vungle)"},
    {"com.google.ads.mediation.ironsource.IronSourceMediationAdapter", "ironSource"},
};

}  // namespace

std::string AdPlacementKeyExtensions::ToKey(AdPlacementKey placement) {
  // The range test relies on Banner being the first enumerator and AppOpen the last. One added
  // after AppOpen would throw until the bound is moved.
  if (placement < AdPlacementKey::Banner || placement > AdPlacementKey::AppOpen) throw std::out_of_range("placement");
  return engine::NameOf(placement);
}

std::string AdNetworkNames::CleanName(std::string_view adapter) {
  if (Core::IsBlank(adapter)) return "Unknown";
  for (const auto& [known, displayName] : KnownAdapters) {
    // The match is exact, package and case included.
    if (known == adapter) return std::string(displayName);
  }
  const size_t dot = adapter.rfind('.');
  if (dot == std::string_view::npos) return std::string(adapter);
  const std::string className(adapter.substr(dot + 1));
  // The longer suffix must go first: FooMediationAdapter becomes Foo, while removing Adapter first
  // would leave FooMediation.
  return Core::ReplaceAll(Core::ReplaceAll(className, "MediationAdapter", ""), "Adapter", "");
}

}  // namespace ZelvoSDK::Ads

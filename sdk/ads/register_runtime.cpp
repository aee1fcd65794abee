/*
 * Registers the ad components and ties AdManager's session reset and bootstrap to the registry's
 * own reset and bootstrap hooks.
 */
#include "sdk/ads/register_runtime.h"

#include "engine/content/registry.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/scene_components.h"

namespace ZelvoSDK::Ads {

void RegisterAdRuntime(Registry& registry) {
  registry.Add<AdManager, NativeAdSlot, PanelInterClose>();
  registry.OnReset(AdManager::ResetSession);
  registry.OnBootstrap(AdManager::Bootstrap);
}

}  // namespace ZelvoSDK::Ads

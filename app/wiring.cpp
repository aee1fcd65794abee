/*
 * Fills one registry layer by layer, from the engine through platform, SDK and framework to the
 * game, passing the options to the local platform and the promotion server.
 */
#include "app/wiring.h"

#include "framework/common/promotion.h"
#include "framework/register.h"
#include "game/register.h"
#include "sdk/register.h"

namespace app {

engine::Registry MakeRegistry(const GameOptions& options) {
  engine::Registry registry;
  engine::RegisterEngine(registry);
  platform::local::RegisterLocalPlatform(registry, options.platform);
  ZelvoSDK::RegisterSdk(registry);
  Kestrova::RegisterFramework(registry);
  Kestrova::Common::UsePromotionServer(registry, options.promoServer);
  RegisterGame(registry);
  return registry;
}

}  // namespace app

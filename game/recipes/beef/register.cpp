/*
 * Adds five components to the registry; BunStep is not among them, being an abstract base.
 */
#include "game/recipes/beef/register.h"

#include "engine/content/registry.h"
#include "game/recipes/beef/beef_final_decore.h"
#include "game/recipes/beef/beef_fry.h"
#include "game/recipes/beef/bun_steps.h"
#include "game/recipes/beef/cut.h"

void RegisterBeef(Registry& registry) { registry.Add<BeefFry, BeefFinalDecore, BunCut, SloppyJoeFinal, Cut>(); }

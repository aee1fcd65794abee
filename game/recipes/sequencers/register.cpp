/*
 * Hands seven sequencer component types to the registry in one Add; a further one needs its
 * include and its place in this list.
 */
#include "game/recipes/sequencers/register.h"

#include "engine/content/registry.h"
#include "game/recipes/sequencers/donut_mixing.h"
#include "game/recipes/sequencers/lasange_mix.h"
#include "game/recipes/sequencers/mixing_managers.h"

void RegisterSequencers(Registry& registry) {
  registry.Add<MixingManager, BeefMix, MixingManager2, MixingManager3, LasangeMix, LasagneDecor, DonutMixing>();
}

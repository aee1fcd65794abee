/*
 * Adds concrete component types to the registry; LockKeeper and PanelLockKeeper are absent because
 * they are abstract and serve as bases.
 */
#include "game/rewards/register.h"

#include "engine/content/registry.h"
#include "game/rewards/dressup_manager.h"
#include "game/rewards/dressup_manager_new.h"
#include "game/rewards/reward_manager.h"
#include "game/rewards/reward_status.h"

void RegisterRewards(Registry& registry) {
  registry.Add<RewardManager, RewardDressup, ObjManager, RewardPopLevel>();
  registry.Add<DressupManager, DressupManagerNew, DressupGuide>();
  registry.Add<RewardButtonScence, TestCode_RequestVideoReward>();
}

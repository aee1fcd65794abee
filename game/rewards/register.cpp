#include "game/rewards/register.h"

#include "engine/content/registry.h"
#include "game/rewards/item_lock_keeper.h"
#include "game/rewards/reward_manager.h"
#include "game/rewards/reward_status.h"

void RegisterRewards(Registry& registry) {
  registry.Add<RewardManager, RewardDressup, ObjManager, RewardPopLevel>();
  registry.Add<RewardButtonScence, TestCode_RequestVideoReward>();
}

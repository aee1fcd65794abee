/*
 * Carries a lock from the tap through the rewarded video to Unlock, with curRewardBtn as the state
 * that links those steps.
 */
#include "game/rewards/lock_keeper.h"

#include <utility>

#include "sdk/ads/ad_manager.h"

using ZelvoSDK::Ads::AdManager;

void LockKeeper::Describe(Schema<LockKeeper>& schema) { schema.Optional(MEMBER(OnUnlocked)); }

void LockKeeper::RequestUnlock(const ObjectRef& lock, const ObjectRef& noVideoPopup) {
  if (!AdManager::Instance()->IsAdReady(AdManager::AdType::Rewarded)) return noVideoPopup->SetActive(true);
  curRewardBtn = lock;
  PlayVideo();
}

void LockKeeper::PlayVideo() {
  if (curRewardBtn) AdManager::Instance()->ShowReward(Weakly([this] { GrantReward(); }), "");
}

void LockKeeper::GrantReward() {
  if (!curRewardBtn) return;
  Log::Info("Got Reward Call from Ads");
  Log::Info("Rewarding Method Started");
  // The exchange empties curRewardBtn before Unlock runs, so a second completion call for the same
  // video returns at the check above.
  Unlock(std::exchange(curRewardBtn, {}));
  Log::Info("Rewarding Method Ended");
  OnUnlocked.Invoke();
}

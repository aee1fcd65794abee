/*
 * Copies a lock button for each object at the start, and keeps the state of all of them in one
 * preference. The locks are made in the order of rewardObjs, so one index serves the object, its
 * lock, the number in the lock's name and the character in levelsComplete. A tap leads through
 * rewardAdClick, closeAndPlayAd and onVideoComplete to Unlock, which rewrites the record.
 */
#include "game/rewards/reward_manager.h"

#include <algorithm>

#include "engine/storage/prefs.h"
#include "game/kit/common_manager.h"
#include "game/recipes/recipe_step.h"

using namespace ExtensionMethods;
namespace Prefs = engine::Prefs;

namespace {

constexpr char kShut = '0', kOpen = '1';

}  // namespace

void RewardManager::Describe(Schema<RewardManager>& schema) {
  LockKeeper::Describe(schema);
  schema.Required(MEMBER(RewardBtnD), MEMBER(adPop1), MEMBER(adPop2), MEMBER(rewardPart))
      .Optional(MEMBER(rewardObjs), MEMBER(rewardOnStart), MEMBER(alignWithObj), MEMBER(resetAll), MEMBER(isTesting))
      .Optional(MEMBER(levelsAvoided), MEMBER(AdPanelAvoided), MEMBER(rewardBtnSize), MEMBER(sInd), MEMBER(BtnOffset))
      .Methods(MEMBER(rewardAdClick), MEMBER(closeAndPlayAd), MEMBER(onVideoComplete), MEMBER(videoAvailable),
               MEMBER(checkReward));
}

void RewardManager::OnFirstFrame() {
  // The count serves as a length because empty entries come last. With a gap, as in object, empty,
  // object, it would be 2: index 1 would be empty and the last object left out.
  rewardLength = static_cast<int>(std::ranges::count_if(rewardObjs, [](const ObjectRef& obj) { return !!obj; }));
  rewardName = Scenes::Active().name;
  rewardDefault.assign(rewardLength, kShut);
  for (int i = 0; i < rewardLength; ++i) MakeLock(i);

  if (resetAll) Prefs::DeleteAll();
  // Follows the wipe, so that a reset also ends with a record; three objects give "000".
  if (Prefs::GetString(rewardName).empty()) Prefs::SetString(rewardName, rewardDefault);
  if (rewardOnStart) checkReward();
  RewardBtnD->SetActive(false);
  RewardStyle::StylePopups(adPop1, adPop2, AdPanelAvoided.Contains(rewardName));
}

void RewardManager::MakeLock(int number) {
  const ObjectRef lock =
      CommonManager::CreateGameObject(RewardBtnD, GetSprite(RewardBtnD), RewardBtnD->Position(), Owner(), 100);
  lock->name = fmt::format("RewardBtn-{}", number);
  rewardBtns.push_back(lock);
  if (!alignWithObj) return;

  // By local position, which holds even while a tray is still springing in from scale 0.
  lock->SetParent(rewardObjs[number]->Parent(), engine::Keep::Local);
  SetLocalPosition(lock, rewardObjs[number]);
  // With the default list, lock 0 of PokeBowl1 is large and its others are not. On any other
  // listed scene each lock is large, and on an unlisted one none is.
  RewardStyle::SizeLock(lock, levelsAvoided.Contains(rewardName) && (number == 0 || rewardName != "PokeBowl1"));
}

void RewardManager::ReadRecord() {
  levelsComplete = Prefs::GetString(rewardName);
  // For three objects a stored "1" becomes "100", and a longer record is cut to three characters.
  levelsComplete.resize(rewardLength, kShut);
}

void RewardManager::checkReward() {
  if (isTesting) Log::Info("Start Check: {}", Prefs::GetString(rewardName));
  ReadRecord();
  for (int i = 0; i < rewardLength; ++i) {
    const bool unlocked = levelsComplete[i] == kOpen;
    rewardBtns[i]->SetActive(!unlocked);
    EnableDrag(rewardObjs[i], unlocked);
  }
}

void RewardManager::closeAndPlayAd() {
  adPop1->SetActive(false);
  // A test run ends here without a video, so the lock stays remembered.
  if (isTesting) return videoAvailable();
  PlayVideo();
}

void RewardManager::Unlock(const ObjectRef& lock) {
  // The name from MakeLock leads back to the index: "RewardBtn-2" gives object 2 and character 2.
  const int curRewardId = IdAfterDash(lock).value();
  VisibleObj(lock, false);
  rewardPart->PlayAt(lock);
  EnableDrag(rewardObjs[curRewardId], true);

  // Without `rewardOnStart` the record has not been read yet, and its other unlocks must not be lost.
  ReadRecord();
  levelsComplete.at(curRewardId) = kOpen;
  Prefs::SetString(rewardName, levelsComplete);
  if (isTesting) Log::Info("End Check: {}", levelsComplete);
}

/*
 * Keeps items locked until a reward is granted, laying lock buttons from a shared pool over the
 * item buttons in view. Saved records decide which ids are locked; a lock and its item then point
 * at each other through Partner(), so that unlocking can find the item to free. RewardSetup has to
 * run before RewardCheck, which needs both the records and the pool.
 */
#include "game/rewards/item_lock_keeper.h"

#include <utility>

#include "engine/storage/prefs.h"
#include "game/recipes/recipe_step.h"

using namespace ExtensionMethods;
using namespace RewardStyle;
namespace Prefs = engine::Prefs;

void ItemLockKeeper::Describe(Schema<ItemLockKeeper>& schema) {
  LockKeeper::Describe(schema);
  schema.Required(MEMBER(rewardBtnsParent))
      .Optional(MEMBER(rewardIds))
      .AtLeast(2, MEMBER(particles))
      .Methods(MEMBER(PlayVideoAds), MEMBER(VideoAdComplete), MEMBER(VideoAdAvailable));
}

void ItemLockKeeper::PlayVideoAds() {
  popups[kWatchPopup]->SetActive(false);
  testMode ? GrantReward() : PlayVideo();
}

void ItemLockKeeper::VideoAdAvailable() {
  isVideoAdAvailable = true;
  Log::Info("Video Available");
}

void ItemLockKeeper::LoadRecords() {
  rewardChecks.clear();
  // Keeps rewardChecks parallel to rewardIds. Keys use the position: with ids {12, 20}, item 20 is
  // saved under the prefix followed by 1, so reordering the ids reassigns saved unlocks.
  for (int i = 0; i < rewardIds.Count(); ++i) rewardChecks.push_back(Prefs::GetInt(KeyAt(i)));
}

bool ItemLockKeeper::IsLocked(int id) const {
  const int position = rewardIds.IndexOf(id);
  // An id that is not listed gives -1 and counts as unlocked.
  return position >= 0 && rewardChecks[position] == 0;
}

void ItemLockKeeper::PutAwayLock(int number) {
  if (!rewardBtns.HasIndex(number)) return;
  const ObjectRef& lock = rewardBtns[number];
  lock->SetActive(false);
  lock->SetParent(rewardBtnsParent, engine::Keep::Local);
  // Only the partner is cleared. The lock's myID stays until Cover reuses it, so an unlock that
  // arrives after the page has changed can still be recorded.
  lock->Get<ObjManager>()->Partner() = {};
}

ObjectRef ItemLockKeeper::Cover(ObjManager& item, int id, const ObjectRef& parent) {
  // Callers set rewardBtnCount back to 0 before laying a page, and the pool must hold a lock for
  // each locked item shown.
  const ObjectRef lock = rewardBtns[rewardBtnCount++];
  const auto record = lock->Get<ObjManager>();
  record->myID = id;
  record->Partner() = item.btn;
  item.Partner() = lock;
  EnableDrag(item.btn, false);

  lock->name = fmt::format("Reward{}", id);
  lock->SetParent(parent, engine::Keep::Local);
  lock->SetAsLastSibling();
  lock->SetActive(true);
  // Follows SetParent, which keeps the local position and so would carry over the offset from the
  // old parent.
  SetPosition(lock, item.btn);
  return lock;
}

void ItemLockKeeper::Unlock(const ObjectRef& lock) {
  const auto record = lock->Get<ObjManager>();
  // Taking the id out as it is read keeps a repeated call from recording the unlock again. Memory
  // and storage are both updated, so IsLocked is right without a reload.
  if (const int position = rewardIds.IndexOf(std::exchange(record->myID, -1)); position >= 0) {
    rewardChecks[position] = 1;
    Prefs::SetInt(KeyAt(position), 1);
    Log::Info("{}", Prefs::GetInt(KeyAt(position)));
  }
  record->btn->name = "Reward-1";
  record->btn->SetActive(false);
  record->btn->SetParent(rewardBtnsParent, engine::Keep::Local);

  // The lock covers nothing if its page was left before the video began.
  const ObjectRef item = std::exchange(record->Partner(), {});
  if (!item) return;
  particles[1]->Owner()->SetActive(false);
  particles[1]->PlayAt(item);
  EnableDrag(item, true);
  item->Get<ObjManager>()->Partner() = {};
}

void RewardDressup::Describe(Schema<RewardDressup>& schema) {
  ItemLockKeeper::Describe(schema);
  schema.Required(MEMBER_AS("rewardName", keyPrefix))
      .AtLeast(2, MEMBER_AS("adPopups", popups))
      .Optional(MEMBER(RewardObjBtns), MEMBER(rewardOnStart), MEMBER(resetAll), MEMBER_AS("isTesting", testMode))
      .Optional(MEMBER(alignWithObj), MEMBER(levelsAvoided), MEMBER(AdPanelAvoided))
      .Optional(MEMBER(RewardBtnSize), MEMBER(BtnOffset))
      .Methods(MEMBER(RewardSetup), MEMBER(RewardCheck), MEMBER(UnlockReward));
}

void RewardDressup::OnFirstFrame() {
  if (resetAll) Prefs::Delete(keyPrefix);
  if (rewardOnStart) RewardSetup();
  StylePopups(popups[kWatchPopup], popups[kNoVideoPopup], AdPanelAvoided.Contains(keyPrefix));
}

void RewardDressup::RewardSetup() {
  LoadRecords();
  // Lists the pool while the locks are still its children; Cover moves them under other parents,
  // where this would miss them.
  rewardBtns = rewardBtnsParent->Children();
}

// Frees everything before laying any lock, because the same buttons get new ids with each page.
// Each button takes at most one lock, so counting through the buttons also reaches every lock in
// use.
void RewardDressup::RewardCheck() {
  for (int i = 0; i < RewardObjBtns.Count(); ++i) {
    PutAwayLock(i);
    RewardObjBtns[i]->isDragable = true;
    EnableDrag(RewardObjBtns[i]->btn, true);
  }
  rewardBtnCount = 0;
  for (const Ref<ObjManager>& item : RewardObjBtns) {
    const std::optional<int> id = IdOf(item->Owner());
    if (!id || !IsLocked(*id)) continue;
    const ObjectRef lock = Cover(*item, *id, item->Owner()->Parent());
    if (alignWithObj) SizeLock(lock, levelsAvoided.Contains(keyPrefix));
  }
}

void RewardDressup::UnlockReward(ObjectRef lock) {
  curRewardBtn = lock;
  // In test mode nothing is requested here; PlayVideoAds grants the reward instead.
  if (!testMode) RequestUnlock(lock, popups[kNoVideoPopup]);
}

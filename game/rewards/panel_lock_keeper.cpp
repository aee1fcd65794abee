/*
 * Lays a lock over each shown button whose item is still locked, and puts the other locks away. A
 * lock takes over its button's name, which stands for the item's index, and from that name Unlock
 * finds both the preference key and the button. CheckRewardLocks must therefore run after the
 * buttons have been renamed.
 */
#include "game/rewards/panel_lock_keeper.h"

#include <algorithm>

#include "engine/storage/prefs.h"
#include "game/recipes/recipe_step.h"
#include "game/rewards/reward_style.h"

using namespace ExtensionMethods;

void PanelLockKeeper::Describe(Schema<PanelLockKeeper>& schema) {
  LockKeeper::Describe(schema);
  schema.Optional(MEMBER(LevelName), MEMBER(isRewardAvailable), MEMBER(RewardLockID))
      .Optional(MEMBER(RewardButtons), MEMBER(AdPopups), MEMBER(RewardButtonParent))
      .Methods(MEMBER(CheckRewardLocks), MEMBER(RewardButtonClick), MEMBER(PlayVideoAds), MEMBER(VideoAdComplete))
      .Check([](const PanelLockKeeper& self) -> std::string {
        const bool equipped = self.RewardButtonParent && self.AdPopups.Count() >= 2 &&
                              self.RewardButtons.Count() >= self.ItemButtons().Count();
        if (equipped || !self.isRewardAvailable) return "";
        return "locks need 'RewardButtonParent', two 'AdPopups' and one of 'RewardButtons' for each item button";
      });
}

void PanelLockKeeper::PutAway(const ObjectRef& lock) const {
  lock->SetParent(RewardButtonParent, engine::Keep::Local);
  lock->SetActive(false);
}

void PanelLockKeeper::CheckRewardLocks() {
  // Every lock goes back first, so that none left from the previous page stays on a button whose
  // item is open.
  for (const ObjectRef& lock : RewardButtons) PutAway(lock);
  for (int i = 0; i < ItemButtons().Count(); ++i) {
    const ObjectRef& button = ItemButtons()[i];
    const int item = IdOf(button).value_or(0);
    // A button that this page leaves out still bears an earlier name.
    const bool locked = button->IsActive() && RewardLockID.Contains(item) && engine::Prefs::GetInt(KeyOf(item)) == 0;
    EnableDrag(button, !locked);
    if (!locked) continue;

    // Lock i serves button i, which is why the check in Describe wants as many locks as item
    // buttons.
    const ObjectRef& lock = RewardButtons[i];
    lock->SetParent(ItemPanel(), engine::Keep::Local);
    SetPosition(lock, button);
    lock->SetActive(true);
    lock->name = button->name;
  }
}

void PanelLockKeeper::RewardButtonClick(ObjectRef lock) {
  curRewardBtn = lock;
  RequestUnlock(lock, AdPopups[RewardStyle::kNoVideoPopup]);
}

void PanelLockKeeper::PlayVideoAds() {
  AdPopups[RewardStyle::kWatchPopup]->SetActive(false);
  PlayVideo();
}

void PanelLockKeeper::Unlock(const ObjectRef& lock) {
  // For LevelName "Cake" and item 7 the key is "REWARDCake7".
  engine::Prefs::SetInt(KeyOf(IdOf(lock).value_or(0)), 1);
  PlayRewardParticle(lock);
  PutAway(lock);
  const auto button = std::ranges::find(ItemButtons(), lock->name, [](const ObjectRef& each) { return each->name; });
  if (button != ItemButtons().end()) EnableDrag(*button, true);
  // The key and the search above both read the name, so it is overwritten last.
  lock->name = "REWARD";
}

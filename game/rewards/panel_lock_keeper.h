// Locks over the buttons of an item panel, which are renamed to their items' indices with every page.
#pragma once

#include "game/rewards/lock_keeper.h"

/// An item's record is the integer 1 under "REWARD", `LevelName` and the item's index. The scene needs a
/// "Reward Particle". A subclass calls CheckRewardLocks after each page when `isRewardAvailable`.
class PanelLockKeeper : public LockKeeper {
 public:
  static void Describe(Schema<PanelLockKeeper>& schema);

  void CheckRewardLocks();
  void RewardButtonClick(ObjectRef lock);
  void PlayVideoAds();
  void VideoAdComplete() { GrantReward(); }

 protected:
  std::string LevelName;
  bool isRewardAvailable = false;

 private:
  virtual const List<ObjectRef>& ItemButtons() const = 0;
  /// Holds the locks that are in use.
  virtual const ObjectRef& ItemPanel() const = 0;

  void Unlock(const ObjectRef& lock) override;
  void PutAway(const ObjectRef& lock) const;
  std::string KeyOf(int item) const { return fmt::format("REWARD{}{}", LevelName, item); }

  List<ObjectRef> RewardButtons;  ///< One for each item button.
  List<ObjectRef> AdPopups;       ///< The watch pop-up and the no-video pop-up.
  ObjectRef RewardButtonParent;   ///< Holds the locks that are not in use.
  List<int> RewardLockID;
};

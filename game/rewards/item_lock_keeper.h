// Locks over item buttons that carry an ObjManager, taken from a pool of lock buttons as pages come and go.
#pragma once

#include "game/rewards/lock_keeper.h"
#include "game/rewards/obj_manager.h"
#include "game/rewards/reward_style.h"

/// An item's record is the integer 1 under the keeper's prefix and the item's *position* in `rewardIds`.
class ItemLockKeeper : public LockKeeper {
 public:
  static void Describe(Schema<ItemLockKeeper>& schema);

  void PlayVideoAds();
  void VideoAdComplete() { GrantReward(); }
  void VideoAdAvailable();

 protected:
  void LoadRecords();
  bool IsLocked(int id) const;
  /// Returns lock button `number`, if there is one, to the pool.
  void PutAwayLock(int number);
  /// Lays the pool's next lock button over `item`, as the last child of `parent`.
  ObjectRef Cover(ObjManager& item, int id, const ObjectRef& parent);
  void Unlock(const ObjectRef& lock) override;

  // Subclasses describe these three, each under its own name.
  std::string keyPrefix;
  List<ObjectRef> popups;
  bool testMode = false;  ///< The watch pop-up's confirm unlocks without a video.

  List<int> rewardIds, rewardChecks;
  ObjectRef rewardBtnsParent;  ///< The pool: every child is a lock button with an ObjManager.
  List<ObjectRef> rewardBtns;
  int rewardBtnCount = 0;
  List<Ref<engine::Particles>> particles;  ///< The second is the reward particle.
  bool isVideoAdAvailable = false;

 private:
  std::string KeyAt(int position) const { return keyPrefix + std::to_string(position); }
};

/// Locks a fixed list of item buttons, each named by its id. A DressupManager has it check them with every page.
class RewardDressup : public ItemLockKeeper {
 public:
  static void Describe(Schema<RewardDressup>& schema);

  void RewardSetup();
  void RewardCheck();
  void UnlockReward(ObjectRef lock);

 private:
  void OnFirstFrame() override;

  List<Ref<ObjManager>> RewardObjBtns;
  bool rewardOnStart = true;
  bool resetAll = false;      ///< Deletes the one preference that is named as the prefix is.
  bool alignWithObj = false;  ///< Sizes each lock that is laid.
  RewardStyle::Names levelsAvoided = RewardStyle::LargeLockScreens();
  RewardStyle::Names AdPanelAvoided = RewardStyle::SmallPopupScreens();

  // Scenes may set these; they have no effect.
  float RewardBtnSize = 1;
  Vec2 BtnOffset{0, 0};
};

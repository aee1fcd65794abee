// Locks any objects of a scene. The record is one text under the scene's name: "1" for each lock that is open.
#pragma once

#include "engine/animation/particles.h"
#include "game/rewards/lock_keeper.h"
#include "game/rewards/reward_style.h"

class RewardManager : public LockKeeper {
 public:
  static void Describe(Schema<RewardManager>& schema);

  void rewardAdClick(ObjectRef lock) { RequestUnlock(lock, adPop2); }
  void closeAndPlayAd();
  void onVideoComplete() { GrantReward(); }
  void videoAvailable() { isAvailable = true; }
  /// Applies the record.
  void checkReward();

 private:
  void OnFirstFrame() override;
  void Unlock(const ObjectRef& lock) override;
  void MakeLock(int number);
  /// Reads the record into `levelsComplete`. Locks beyond its end are shut.
  void ReadRecord();

  List<ObjectRef> rewardObjs;  ///< Empty entries come last.
  ObjectRef RewardBtnD;        ///< The lock button that is copied for each.
  ObjectRef adPop1, adPop2;    ///< The watch pop-up and the no-video pop-up.
  Ref<engine::Particles> rewardPart;
  bool rewardOnStart = false;
  bool alignWithObj = false;  ///< Puts each lock on its object, as its sibling.
  bool resetAll = false;      ///< Deletes every preference of the app.
  bool isTesting = false;
  RewardStyle::Names levelsAvoided = RewardStyle::LargeLockScreens();
  RewardStyle::Names AdPanelAvoided = RewardStyle::SmallPopupScreens();

  // Scenes may set these; they have no effect.
  float rewardBtnSize = 1;
  int sInd = 0;
  Vec2 BtnOffset{0, 0};

  std::string rewardName, rewardDefault;
  int rewardLength = 0;
  List<ObjectRef> rewardBtns;
  std::string levelsComplete;  ///< One character a lock.
  bool isAvailable = false;
};

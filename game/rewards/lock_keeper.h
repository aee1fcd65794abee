// The one way in which anything is unlocked: a tap on a lock, a rewarded video, and a record that lasts.
#pragma once

#include "engine/prelude.h"

/// The base of everything that keeps locks. A subclass lays its lock buttons and says what opening one means.
class LockKeeper : public Component {
 public:
  static void Describe(Schema<LockKeeper>& schema);

 protected:
  /// Remembers the lock and plays the video for it. When none is ready, shows the pop-up and changes nothing.
  void RequestUnlock(const ObjectRef& lock, const ObjectRef& noVideoPopup);
  /// Plays the video for the remembered lock, ready or not.
  void PlayVideo();
  /// Opens the remembered lock and forgets it.
  void GrantReward();

  /// While it is empty, no video plays and nothing opens.
  ObjectRef curRewardBtn;

 private:
  /// Stores the record and frees what `lock` covers.
  virtual void Unlock(const ObjectRef& lock) = 0;

  SceneEvent OnUnlocked;
};

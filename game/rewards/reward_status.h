// Two components that scenes may carry beside their locks, and that have no part in unlocking.
#pragma once

#include "engine/prelude.h"
#include "engine/ui/text.h"

/// Only holds two panels.
class RewardButtonScence : public Component {
 public:
  static void Describe(Schema<RewardButtonScence>& schema) {
    schema.Optional(MEMBER(panelLoading), MEMBER(panelPopup));
  }

 private:
  ObjectRef panelLoading, panelPopup;
};

/// A label that says how the last video ended, when it is told.
class TestCode_RequestVideoReward : public Component {
 public:
  static void Describe(Schema<TestCode_RequestVideoReward>& schema) {
    schema.Required(MEMBER(RewardVideoText)).Methods(MEMBER(GiveReward), MEMBER(GiveNoReward));
  }

  /// The one that was created last.
  static Ref<TestCode_RequestVideoReward> Instance() { return Latest::Get().label; }

  void GiveReward() { Say("ONCOMPLETE Reward has been given!"); }
  void GiveNoReward() { Say("ONFAILED Reward has not been given!"); }

 private:
  struct Latest : RunState<Latest> {
    Ref<TestCode_RequestVideoReward> label;
  };

  void OnCreated() override { Latest::Get().label = this; }
  void OnFirstFrame() override { Say(""); }
  void Say(const std::string& status) { RewardVideoText->SetText("Reward video status: " + status); }

  Ref<engine::Text> RewardVideoText;
};

// The menu's two settings, kept from run to run: its background, and whether it is animated.
#pragma once

#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"

class BGChange : public Component {
 public:
  static void Describe(Schema<BGChange>& schema);

  void BgSelectionFun(int n);

 private:
  void OnCreated() override { ShowStored(); }
  void ShowStored();

  ObjectRef BgObj;
  List<SpriteRef> BgSpr;
};

/// A yes and a no toggle. When both start off, showing the stored answer also announces it to the scene's changers.
class MenuAnimationsToggle : public Component {
 public:
  static void Describe(Schema<MenuAnimationsToggle>& schema);

  static bool isEnabledState();
  static void isEnabledState(bool isEnabled);

  /// Stores and announces the setting, and leaves the toggles alone.
  void ToggleEnabledState(bool isEnabled);
  /// Sets the toggles.
  void SwitchState(bool isEnabled);
  void OnYesValueChanged(bool isOn);
  void OnNoValueChanged(bool isOn);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void Choose(bool isEnabled);

  Ref<engine::ToggleButton> _yesToggle, _noToggle;
  Subscription yesChanged, noChanged;
};

/// Starts and freezes its object's animator whenever the setting is announced.
class MenuAnimationQualityChanger : public Component {
 public:
  static void Describe(Schema<MenuAnimationQualityChanger>& schema);

  static Event<bool>& onStateChangedEvent();
  static void SwitchState(bool isEnabled) { onStateChangedEvent().Raise(isEnabled); }
  void Switch(bool isEnabled);

 private:
  void OnCreated() override { animator = Sibling<engine::Animator>(); }
  void OnEnabled() override;
  void OnDisabled() override { stateChanged = {}; }

  Ref<engine::Animator> animator;
  Subscription stateChanged;
};

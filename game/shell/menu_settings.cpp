/*
 * Stores two menu choices as preferences, the background and whether animations run, and applies
 * them. MenuAnimationsToggle saves the animation choice and hands it to
 * MenuAnimationQualityChanger, whose enabled instances listen to one shared event and switch their
 * animators.
 */
#include "game/shell/menu_settings.h"

#include "engine/storage/prefs.h"
#include "engine/ui/image.h"

namespace Prefs = engine::Prefs;

namespace {

constexpr std::string_view kBackgroundKey = "BgVal";
constexpr std::string_view kAnimationKey = "Menu_Animation_Save_Key";

// Belongs to neither component, so a changer can subscribe whether or not the scene has a toggle.
struct AnimationSetting : RunState<AnimationSetting> {
  Event<bool> changed;
};

}  // namespace

void BGChange::Describe(Schema<BGChange>& schema) {
  schema.Optional(MEMBER(BgObj), MEMBER(BgSpr)).Methods(MEMBER(BgSelectionFun));
}

void BGChange::BgSelectionFun(int n) {
  Prefs::SetInt(kBackgroundKey, n);
  // Goes through the stored value, so n gets the range check there; the preference itself keeps n
  // as it came.
  ShowStored();
}

void BGChange::ShowStored() {
  if (!BgObj) return;
  const int stored = Prefs::GetInt(kBackgroundKey);
  // An index out of range falls back to the first sprite: with three sprites, both 3 and -1 show
  // sprite 0.
  BgObj->Get<engine::Image>()->SetSprite(BgSpr[stored >= 0 && stored < BgSpr.Count() ? stored : 0]);
}

void MenuAnimationsToggle::Describe(Schema<MenuAnimationsToggle>& schema) {
  schema.Optional(MEMBER(_yesToggle), MEMBER(_noToggle))
      .Methods(MEMBER(ToggleEnabledState), MEMBER(SwitchState), MEMBER(OnYesValueChanged), MEMBER(OnNoValueChanged))
      .Order(1);  // The changers must be listening by then.
}

// With nothing stored the default of 1 applies, so animations start switched on.
bool MenuAnimationsToggle::isEnabledState() { return Prefs::GetInt(kAnimationKey, 1) != 0; }
void MenuAnimationsToggle::isEnabledState(bool isEnabled) { Prefs::SetInt(kAnimationKey, isEnabled ? 1 : 0); }

void MenuAnimationsToggle::ToggleEnabledState(bool isEnabled) {
  isEnabledState(isEnabled);
  MenuAnimationQualityChanger::SwitchState(isEnabled);
}

void MenuAnimationsToggle::SwitchState(bool isEnabled) {
  if (const auto chosen = isEnabled ? _yesToggle : _noToggle) chosen->SetOn(true);
  if (const auto other = isEnabled ? _noToggle : _yesToggle) other->SetOn(false);
}

void MenuAnimationsToggle::OnYesValueChanged(bool isOn) {
  // Choosing one toggle switches the other off, which can report false in turn. Ignoring that
  // report keeps the choice from flipping back.
  if (isOn) Choose(true);
}

void MenuAnimationsToggle::OnNoValueChanged(bool isOn) {
  if (isOn) Choose(false);
}

void MenuAnimationsToggle::Choose(bool isEnabled) {
  SwitchState(isEnabled);
  ToggleEnabledState(isEnabled);
}

void MenuAnimationsToggle::OnEnabled() {
  if (_yesToggle) yesChanged = _yesToggle->OnValueChanged.Subscribe([this](bool isOn) { OnYesValueChanged(isOn); });
  if (_noToggle) noChanged = _noToggle->OnValueChanged.Subscribe([this](bool isOn) { OnNoValueChanged(isOn); });
  // Follows the subscriptions, so that a toggle that changes here reaches Choose and the stored
  // state is passed on to the changers.
  SwitchState(isEnabledState());
}

void MenuAnimationsToggle::OnDisabled() {
  yesChanged = {};
  noChanged = {};
}

void MenuAnimationQualityChanger::Describe(Schema<MenuAnimationQualityChanger>& schema) {
  schema.Methods(MEMBER(Switch));
}

Event<bool>& MenuAnimationQualityChanger::onStateChangedEvent() { return AnimationSetting::Get().changed; }

void MenuAnimationQualityChanger::Switch(bool isEnabled) {
  if (animator) animator->SetEnabled(isEnabled);
}

void MenuAnimationQualityChanger::OnEnabled() {
  // Subscribing does not touch the animator; it changes with the next event.
  stateChanged = onStateChangedEvent().Subscribe([this](bool isEnabled) { Switch(isEnabled); });
}

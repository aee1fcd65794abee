/*
 * Lets pointer events squash a button's owner and clicks reach its listeners, both only while the
 * control is usable. A click passes that check once, in Click, before Clicked runs; a toggle flips
 * its state there.
 */
#include "engine/ui/button.h"

#include "engine/content/schema.h"
#include "engine/render/stage_walk.h"
#include "engine/ui/canvas.h"

namespace engine {

void Control::Describe(Schema<Control>& schema) {
  schema.Optional(MEMBER(interactable)).Methods(MEMBER(SetInteractable));
}

bool Control::IsUsable() const {
  if (!interactable || !IsRunning()) return false;
  // Starts at the owner itself; one enabled group that is not interactable blocks the control,
  // whatever nearer groups say.
  for (ObjectRef object = Owner(); object; object = object->Parent()) {
    const Ref<CanvasGroup>& group = object->visuals.group;
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return true;
}

void Button::Describe(Schema<Button>& schema) {
  Control::Describe(schema);
  schema.Optional(MEMBER(OnClick), MEMBER(pressedScale)).Methods(MEMBER(Click));
}

void Button::Click() {
  if (IsUsable()) Clicked();
}

void Button::OnPointerDown(const PointerEvent&) {
  if (IsUsable()) Squash(Owner(), pressedScale);
}

// Unchecked, so that a button that became unusable while pressed still returns to full scale.
void Button::OnPointerUp(const PointerEvent&) { Squash(Owner(), 1); }

void Button::OnDisabled() { Squash(Owner(), 1); }

void ToggleButton::Describe(Schema<ToggleButton>& schema) {
  Button::Describe(schema);
  schema.Optional(MEMBER(isOn), MEMBER(whenOn), MEMBER(whenOff), MEMBER(OnValueChanged)).Methods(MEMBER(SetOn));
}

void ToggleButton::SetOn(bool on) {
  // Compared before isOn is overwritten; setting the same value still reapplies whenOn and
  // whenOff, but raises no event.
  const bool changed = on != isOn;
  SetOnWithoutNotify(on);
  if (changed) OnValueChanged.Invoke(on);
}

void ToggleButton::SetOnWithoutNotify(bool on) {
  isOn = on;
  if (whenOn) whenOn->SetActive(on);
  if (whenOff) whenOff->SetActive(!on);
}

void ToggleButton::Clicked() {
  SetOn(!isOn);
  // Listeners here already see the new isOn, after those of OnValueChanged.
  OnClick.Invoke();
}

}  // namespace engine

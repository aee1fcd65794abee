// Things to tap.
#pragma once

#include "engine/input/handlers.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_event.h"

namespace engine {

/// The base of what can be switched off without letting the pointer through.
class Control : public Component {
 public:
  static void Describe(Schema<Control>& schema);

  void SetInteractable(bool value) { interactable = value; }
  /// Running and interactable, in groups that are interactable.
  bool IsUsable() const;

  bool interactable = true;
};

class Button : public Control, public PressHandler, public ClickHandler {
 public:
  static void Describe(Schema<Button>& schema);

  /// What a tap does; nothing unless it is usable.
  void Click();

  SceneEvent OnClick;
  /// How large it is drawn while pressed; 1 for no squash. The object's own scale is never touched.
  float pressedScale = 0.92F;

 private:
  virtual void Clicked() { OnClick.Invoke(); }

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override { Click(); }
  void OnDisabled() override;
};

/// A button that flips a flag.
class ToggleButton : public Button {
 public:
  static void Describe(Schema<ToggleButton>& schema);

  bool IsOn() const { return isOn; }
  /// Raises OnValueChanged when that is a change.
  void SetOn(bool on);
  void SetOnWithoutNotify(bool on);

  /// Optional objects that are active in that state only.
  ObjectRef whenOn, whenOff;
  SceneEventOf<bool> OnValueChanged;

 private:
  void OnCreated() override { SetOnWithoutNotify(isOn); }
  void Clicked() override;

  bool isOn = false;
};

}  // namespace engine

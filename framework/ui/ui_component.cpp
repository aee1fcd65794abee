/*
 * Switches components on and off, and ties the button, image, text and toggle bases to the parts
 * beside them. A button listens for taps only while it is enabled; taps and direct calls meet in
 * Click, which runs the subclass's action before it tells the listeners.
 */
#include "framework/ui/ui_component.h"

#include "engine/content/registry.h"

namespace Kestrova::UI::Api {

void UIComponent::Describe(Schema<UIComponent>& schema) { schema.Methods(MEMBER(SetState), MEMBER(Toggle)); }

// A fresh component is enabled while State() is false, so its first Toggle leaves it enabled and
// the second disables it.
void UIComponent::SetState(bool state) {
  _state = state;
  SetEnabled(state);
  OnStateChanged.Raise(_state);
}

void ButtonBase::Describe(Schema<ButtonBase>& schema) {
  UIComponent::Describe(schema);
  schema.Needs<engine::Button>().Methods(MEMBER(Click));
}

// OnEnabled relies on `_button`, so an override that skips this one leaves it nothing to subscribe
// to.
void ButtonBase::OnCreated() { _button = Owner()->GetOrAdd<engine::Button>(); }

void ButtonBase::OnEnabled() {
  taps = _button->OnClick.Subscribe(Weakly([this] { Click(); }));
}

void ButtonBase::OnDisabled() { taps = {}; }

void ButtonBase::Click() {
  OnClick();
  OnClickedEvent.Raise();
}

void ImageBase::Describe(Schema<ImageBase>& schema) {
  UIComponent::Describe(schema);
  schema.Needs<engine::Image>().Methods(MEMBER(SetSprite));
}

void TextBase::Describe(Schema<TextBase>& schema) {
  UIComponent::Describe(schema);
  schema.Needs<engine::Text>().Methods(MEMBER(SetText));
}

void ToggleBase::Describe(Schema<ToggleBase>& schema) {
  UIComponent::Describe(schema);
  schema.Methods(MEMBER(OnValueChanged), MEMBER(ValueChanged)).Check([](const ToggleBase& self) {
    return std::string(self.ToggleComponent() ? "" : "its object needs a Toggle");
  });
}

Ref<Component> ToggleBase::ToggleComponent() const {
  const engine::TypeInfo* toggle = Registry::Get().Find("Toggle");
  for (const auto& component : Owner()->Components()) {
    // Matches the registered type itself, so a component derived from Toggle is not found.
    if (&component->Type() == toggle) return component.get();
  }
  return {};
}

}  // namespace Kestrova::UI::Api

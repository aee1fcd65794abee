// A component that can be switched on and off, and the bases that wrap the button, image, text or toggle beside it.
#pragma once

#include <string>

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Kestrova::Common::Api {

class ITogglable {
 public:
  virtual ~ITogglable() = default;
  virtual bool State() const = 0;
  virtual void SetState(bool state) = 0;
  virtual void Toggle() = 0;

  /// On every SetState, even one that changes nothing.
  Event<bool> OnStateChanged;
};

}  // namespace Kestrova::Common::Api

namespace Kestrova::UI::Api {

class IButton {
 public:
  virtual ~IButton() = default;
  virtual Ref<engine::Button> ButtonComponent() const = 0;
  virtual void Click() = 0;

  Event<> OnClickedEvent;
};

// The bases below never raise their OnValueChangedEvent; that is for a subclass.

class IImage {
 public:
  virtual ~IImage() = default;
  virtual Ref<engine::Image> ImageComponent() const = 0;
  virtual void SetSprite(SpriteRef sprite) = 0;

  Event<const std::string&> OnValueChangedEvent;
};

class IText {
 public:
  virtual ~IText() = default;
  virtual Ref<engine::Text> TextComponent() const = 0;
  virtual void SetText(const std::string& text) = 0;

  Event<const std::string&> OnValueChangedEvent;
};

class IToggle {
 public:
  virtual ~IToggle() = default;
  /// The game's Toggle, which this layer knows only by its registered name.
  virtual Ref<Component> ToggleComponent() const = 0;

  Event<bool> OnValueChangedEvent;
};

class UIComponent : public Component, public Common::Api::ITogglable {
 public:
  static void Describe(Schema<UIComponent>& schema);

  /// False until the first SetState, although the component starts enabled.
  bool State() const final { return _state; }
  /// Enables or disables this component, not its object.
  void SetState(bool state) override;
  void Toggle() override { SetState(!_state); }

 protected:
  UIComponent() = default;

 private:
  bool _state = false;
};

/// A subclass supplies OnClick; where it overrides a hook, it calls the base's first.
class ButtonBase : public UIComponent, public IButton {
 public:
  static void Describe(Schema<ButtonBase>& schema);

  Ref<engine::Button> ButtonComponent() const final { return _button; }
  /// OnClick, then OnClickedEvent. Unlike a tap, it works while the component is disabled.
  void Click() final;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  virtual void OnClick() = 0;

 private:
  Ref<engine::Button> _button;
  Subscription taps;
};

class ImageBase : public UIComponent, public IImage {
 public:
  static void Describe(Schema<ImageBase>& schema);

  Ref<engine::Image> ImageComponent() const final { return Sibling<engine::Image>(); }
  void SetSprite(SpriteRef sprite) override { ImageComponent()->SetSprite(std::move(sprite)); }

 protected:
  ImageBase() = default;
};

class TextBase : public UIComponent, public IText {
 public:
  static void Describe(Schema<TextBase>& schema);

  Ref<engine::Text> TextComponent() const final { return Sibling<engine::Text>(); }
  void SetText(const std::string& text) override { TextComponent()->SetText(text); }
};

/// The game's Toggle tells nobody of a change, so a subclass or its scene has to call OnValueChanged.
class ToggleBase : public UIComponent, public IToggle {
 public:
  static void Describe(Schema<ToggleBase>& schema);

  Ref<Component> ToggleComponent() const final;

 protected:
  virtual void OnValueChanged(bool isOn) = 0;

 private:
  void ValueChanged(bool isOn) { OnValueChangedEvent.Raise(isOn); }
};

}  // namespace Kestrova::UI::Api

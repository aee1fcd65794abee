/*
 * Collects a popup's name, labels, pictures and buttons in one record through chained calls, and
 * offers three ready-made dialogs built the same way. The typed Add overloads turn their arguments
 * into a record and pass it to the overload that appends it, so each list keeps the order of the
 * calls and repeats are kept. Build hands out a copy, which PopupHandler::Show can queue.
 */
#include "framework/ui/popup_builder.h"

namespace Kestrova::UI::Impl {

using namespace Api;

namespace {

// Has to return by value: the chain yields a reference to a temporary builder that dies at the end
// of the statement, so a returned reference would dangle.
PopupBuilder Preset(std::string name, std::string title, std::string description) {
  return PopupBuilder()
      .SetPopupName(std::move(name))
      .AddLabel(PopupLabelType::Title, std::move(title), kBlack)
      .AddLabel(PopupLabelType::Description, std::move(description), kBlack);
}

}  // namespace

PopupData PopupBuilder::DefaultOkePopup(Action callback, std::string title, std::string description) {
  return Preset("Default - OK", std::move(title), std::move(description))
      .AddButton(std::move(callback), PopupButtonType::Oke)
      .Build();
}

PopupData PopupBuilder::DefaultYesNoPopup(Action yesCallback, Action noCallback, std::string title,
                                          std::string description) {
  return Preset("Default - YesNo", std::move(title), std::move(description))
      .AddButton(std::move(yesCallback), PopupButtonType::Yes)
      .AddButton(std::move(noCallback), PopupButtonType::No)
      .Build();
}

// No and Close both answer Unsucces, so a popup callback tells them apart by the button type: (No,
// Unsucces) against (Close, Unsucces).
PopupData PopupBuilder::DefaultYesNoWithClosePopup(Action yesCallback, Action noCallback, Action closeCallback,
                                                   std::string title, std::string description) {
  return Preset("Default - YesNoClose", std::move(title), std::move(description))
      .AddButton(std::move(yesCallback), PopupButtonType::Yes)
      .AddButton(std::move(noCallback), PopupButtonType::No)
      .AddButton(std::move(closeCallback), PopupButtonType::Close)
      .Build();
}

PopupBuilder& PopupBuilder::SetPopupName(std::string name) {
  popup.PopupName = std::move(name);
  return *this;
}

PopupBuilder& PopupBuilder::AddButton(PopupButtonData data) {
  popup.Buttons.push_back(std::move(data));
  return *this;
}

PopupBuilder& PopupBuilder::AddButton(Action callback, PopupButtonType buttonType) {
  switch (buttonType) {
    case PopupButtonType::Yes: return AddButton(PopupButtonData::DefaultYesButton(std::move(callback)));
    case PopupButtonType::No: return AddButton(PopupButtonData::DefaultNoButton(std::move(callback)));
    case PopupButtonType::Close: return AddButton(PopupButtonData::DefaultCloseButton(std::move(callback)));
    // Oke lands here, and so does Alternative, whose record then carries the type Oke and the
    // result Succes.
    default: return AddButton(PopupButtonData::DefaultOkButton(std::move(callback)));
  }
}

PopupBuilder& PopupBuilder::AddButton(std::string name, PopupButtonType buttonType, PopupResultType resultType,
                                      Action callback, PopupButtonData::Label label, PopupButtonData::Image image,
                                      PopupButtonData::Image icon) {
  // The record takes the picture before the label, the reverse of this parameter list. `image` and
  // `icon` share one type, so swapping those two would still compile.
  return AddButton({std::move(name), buttonType, resultType, std::move(callback), image, label, icon});
}

PopupBuilder& PopupBuilder::AddImage(PopupImageData data) {
  popup.Images.push_back(std::move(data));
  return *this;
}

PopupBuilder& PopupBuilder::AddImage(PopupImageType imageType, SpriteRef sprite, Color color) {
  return AddImage({imageType, std::move(sprite), color});
}

PopupBuilder& PopupBuilder::AddLabel(PopupLabelData data) {
  popup.Labels.push_back(std::move(data));
  return *this;
}

PopupBuilder& PopupBuilder::AddLabel(PopupLabelType labelType, std::string message, Color color) {
  return AddLabel({labelType, std::move(message), color});
}

}  // namespace Kestrova::UI::Impl

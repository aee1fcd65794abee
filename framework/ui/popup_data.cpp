/*
 * Builds the button records and the stock labels that popups are described with. The shorter
 * constructors here end in the seven-argument one, and the four default buttons reach it through
 * one helper that joins a label with a type, a result and a picture. When a button is pressed,
 * OnClick runs the record's own callback and then tells the subscribers of that same record.
 */
#include "framework/ui/popup_data.h"

namespace Kestrova::UI::Api {
namespace {

PopupButtonData DefaultButton(const PopupLabelData& label, PopupButtonType type, PopupResultType result,
                              const PopupImageData& image, Action callback) {
  // The label's text doubles as the button's name, so the close button is named "X". Both pictures
  // are present records, not absent ones: their empty sprite leaves the template's picture, but
  // the colour comes from the record.
  return {label.Message, type, result, std::move(callback), image, label, PopupImageData{}};
}

}  // namespace

// These are built at start-up, and the order between source files is not fixed, so a static
// initializer elsewhere must not make a default button from them.
const PopupLabelData PopupLabelData::DefaultButtonBlackYesLabel{PopupLabelType::Button, "YES", kBlack};
const PopupLabelData PopupLabelData::DefaultButtonBlackNoLabel{PopupLabelType::Button, "NO", kBlack};
const PopupLabelData PopupLabelData::DefaultButtonBlackCloseLabel{PopupLabelType::Button, "X", kBlack};
const PopupLabelData PopupLabelData::DefaultButtonBlackOkLabel{PopupLabelType::Button, "OK", kBlack};
// With the colour left out, the constructor's default gives white.
const PopupLabelData PopupLabelData::DefaultButtonWhiteYesLabel{PopupLabelType::Button, "YES"};
const PopupLabelData PopupLabelData::DefaultButtonWhiteNoLabel{PopupLabelType::Button, "NO"};
const PopupLabelData PopupLabelData::DefaultButtonWhiteCloseLabel{PopupLabelType::Button, "X"};
const PopupLabelData PopupLabelData::DefaultButtonWhiteOkLabel{PopupLabelType::Button, "OK"};

PopupButtonData::PopupButtonData(std::string name, PopupButtonType buttonType, PopupResultType resultType,
                                 Action callback, Image buttonImage, Label buttonText, Image buttonIcon)
    : ButtonName(std::move(name)),
      ButtonType(buttonType),
      ResultType(resultType),
      ButtonCallback(std::move(callback)),
      ButtonImage(std::move(buttonImage)),
      ButtonText(std::move(buttonText)),
      ButtonIcon(std::move(buttonIcon)) {}

PopupButtonData::PopupButtonData(std::string name, PopupButtonType buttonType, PopupResultType resultType,
                                 Image buttonImage, Label buttonText, Image buttonIcon)
    : PopupButtonData(std::move(name), buttonType, resultType, Action{}, buttonImage, buttonText, buttonIcon) {}

// The name comes from the enumerator, so an OK button made this way is called "Oke", while
// DefaultOkButton names its button "OK".
PopupButtonData::PopupButtonData(PopupButtonType buttonType, PopupResultType resultType, Action callback,
                                 Image buttonImage, Label buttonText, Image buttonIcon)
    : PopupButtonData(engine::NameOf(buttonType), buttonType, resultType, std::move(callback), buttonImage, buttonText,
                      buttonIcon) {}

PopupButtonData::PopupButtonData(PopupButtonType buttonType, PopupResultType resultType, Image buttonImage,
                                 Label buttonText, Image buttonIcon)
    : PopupButtonData(buttonType, resultType, Action{}, buttonImage, buttonText, buttonIcon) {}

PopupButtonData PopupButtonData::DefaultYesButton(Action callback) {
  return DefaultButton(PopupLabelData::DefaultButtonBlackYesLabel, PopupButtonType::Yes, PopupResultType::Succes,
                       {PopupImageType::Button, {}, {0, 1, 0, 1}}, std::move(callback));
}

PopupButtonData PopupButtonData::DefaultNoButton(Action callback) {
  return DefaultButton(PopupLabelData::DefaultButtonBlackNoLabel, PopupButtonType::No, PopupResultType::Unsucces,
                       {PopupImageType::Button, {}, {1, 0, 0, 1}}, std::move(callback));
}

PopupButtonData PopupButtonData::DefaultCloseButton(Action callback) {
  // The helper takes a picture record, not an optional, so the `{}` below becomes a PopupImageData
  // with its default colour.
  return DefaultButton(PopupLabelData::DefaultButtonBlackCloseLabel, PopupButtonType::Close, PopupResultType::Unsucces,
                       {}, std::move(callback));
}

PopupButtonData PopupButtonData::DefaultOkButton(Action callback) {
  return DefaultButton(PopupLabelData::DefaultButtonBlackOkLabel, PopupButtonType::Oke, PopupResultType::Succes, {},
                       std::move(callback));
}

void PopupButtonData::OnClick() const {
  // Calling an empty std::function throws, and a button may have no callback.
  if (ButtonCallback) ButtonCallback();
  OnButtonPressed.Raise(ButtonType, ResultType);
}

}  // namespace Kestrova::UI::Api

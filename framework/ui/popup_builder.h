// Describing a popup step by step, or taking a ready-made one.
#pragma once

#include "framework/ui/popup_data.h"

namespace Kestrova::UI::Impl {

class PopupBuilder {
 public:
  static Api::PopupData DefaultOkePopup(Api::Action callback, std::string title, std::string description);
  static Api::PopupData DefaultYesNoPopup(Api::Action yesCallback, Api::Action noCallback, std::string title,
                                          std::string description);
  static Api::PopupData DefaultYesNoWithClosePopup(Api::Action yesCallback, Api::Action noCallback,
                                                   Api::Action closeCallback, std::string title,
                                                   std::string description);

  PopupBuilder& SetPopupName(std::string name);

  PopupBuilder& AddButton(Api::PopupButtonData data = {});
  /// The default button of that type; Alternative has none, and gives the OK button.
  PopupBuilder& AddButton(Api::Action callback, Api::PopupButtonType buttonType);
  PopupBuilder& AddButton(std::string name, Api::PopupButtonType buttonType, Api::PopupResultType resultType,
                          Api::Action callback, Api::PopupButtonData::Label label, Api::PopupButtonData::Image image,
                          Api::PopupButtonData::Image icon);

  PopupBuilder& AddImage(Api::PopupImageData data = {});
  PopupBuilder& AddImage(Api::PopupImageType imageType, SpriteRef sprite, Color color);

  PopupBuilder& AddLabel(Api::PopupLabelData data = {});
  PopupBuilder& AddLabel(Api::PopupLabelType labelType, std::string message, Color color);

  /// The builder stays as it is.
  Api::PopupData Build() const { return popup; }

 private:
  Api::PopupData popup;
};

/// Labels take their style from their template, so there is nothing to set.
class PopupLabelBuilder {
 public:
  Api::PopupLabelData Build() const { return {}; }
};

}  // namespace Kestrova::UI::Impl

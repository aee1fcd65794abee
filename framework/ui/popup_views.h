// The parts that a popup is put together from. They are pooled, so each Init starts again from the template's look.
#pragma once

#include "framework/ui/popup_data.h"
#include "framework/ui/ui_component.h"

namespace Kestrova::UI::Api {

class PopupImage final : public ImageBase {
 public:
  /// Without a record it shows the template's picture.
  void Init(const std::optional<PopupImageData>& data);

 private:
  std::optional<PopupImageData> templateLook;
};

class PopupLabel final : public TextBase {
 public:
  static void Describe(Schema<PopupLabel>& schema);

  /// Without a record it shows the template's text.
  void Init(const std::optional<PopupLabelData>& data);

 private:
  bool fitHeight = false;  ///< Makes its object as high as its text.

  std::optional<PopupLabelData> templateLook;
};

class PopupButton final : public ButtonBase {
 public:
  void Init(const PopupButtonData& record);
  PopupButtonData& Data() { return data; }

 private:
  void OnCreated() override;
  void OnClick() override { data.OnClick(); }

  PopupButtonData data;
  // Each may be absent.
  Ref<PopupImage> buttonImage, buttonIcon;
  Ref<PopupLabel> buttonText;
};

}  // namespace Kestrova::UI::Api

/*
 * Fills a popup's pooled pictures, labels and buttons from their records. The first Init of a
 * picture or label saves the template's look before overwriting it, and later calls fall back on
 * that when no record is given. A button hands the parts of its record to the views it found when
 * it was created.
 */
#include "framework/ui/popup_views.h"

namespace Kestrova::UI::Api {

void PopupImage::Init(const std::optional<PopupImageData>& data) {
  engine::Image& image = *ImageComponent();
  if (!templateLook) templateLook = {PopupImageType::Body, image.sprite, image.color};
  const PopupImageData& look = data ? *data : *templateLook;
  if (data) Log::Info("PopupImage - Init - sprite : {}", look.Sprite ? look.Sprite->name : "none");

  // Only an empty sprite falls back by itself; a record's colour is taken as it is.
  image.sprite = look.Sprite ? look.Sprite : templateLook->Sprite;
  image.color = look.Color;
  Owner()->SetLocalScale(1);
}

void PopupLabel::Describe(Schema<PopupLabel>& schema) {
  TextBase::Describe(schema);
  schema.Optional(MEMBER(fitHeight));
}

void PopupLabel::Init(const std::optional<PopupLabelData>& data) {
  engine::Text& text = *TextComponent();
  if (!templateLook) templateLook.emplace(PopupLabelType::Title, text.text, text.color);
  const PopupLabelData& look = data ? *data : *templateLook;

  text.text = look.Message;
  text.color = look.Color;
  Owner()->SetLocalScale(1);
  // Measured after the new text is set. The width stays, so a label 300 wide whose text prefers a
  // height of 48 becomes 300 by 48.
  if (fitHeight) Owner()->SetSize({Owner()->Size().x, text.PreferredSize().y});
}

void PopupButton::OnCreated() {
  ButtonBase::OnCreated();
  buttonText = Owner()->GetInChildren<PopupLabel>();
  buttonImage = Sibling<PopupImage>();
  for (const Ref<PopupImage>& image : Owner()->GetAllInChildren<PopupImage>()) {
    // Only a direct child counts as the icon, which passes over the button's own picture; of
    // several, the last is kept.
    if (image->Owner()->Parent() == Owner()) buttonIcon = image;
  }
}

void PopupButton::Init(const PopupButtonData& record) {
  Log::Info("PopupButton - Init - data : {}", record.ButtonName);
  data = record;

  Log::Info("UpdateButton");
  Owner()->SetLocalScale(1);
  if (buttonText) {
    Log::Info("buttonText");
    buttonText->Init(data.ButtonText);
  }
  if (buttonImage) {
    Log::Info("buttonImage");
    buttonImage->Init(data.ButtonImage);
  }
  if (buttonIcon) buttonIcon->Init(data.ButtonIcon);
}

}  // namespace Kestrova::UI::Api

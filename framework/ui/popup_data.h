// What a popup shows: its labels, pictures and buttons, as plain records.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/prelude.h"

namespace Kestrova::UI::Api {

// A new type also needs a case in PopupBuilder::AddButton, whose default branch would otherwise
// turn it into an OK button.
enum class PopupButtonType { Yes, No, Oke, Close, Alternative };
ENUM_NAMES(PopupButtonType, Yes, No, Oke, Close, Alternative)

enum class PopupResultType { Succes, Unsucces, Alternative };
enum class PopupImageType { Body, Description, Button };
enum class PopupLabelType { Title, Description, Button };

// Either may be empty.
using Action = std::function<void()>;
using PopupCallback = std::function<void(PopupButtonType, PopupResultType)>;

inline constexpr Color kBlack{0, 0, 0, 1};

// An aggregate, filled by position as type, sprite, colour, so the order of the fields matters to
// its users: `{PopupImageType::Button, {}, {1, 0, 0, 1}}` is a button picture with the template's
// sprite in red.
struct PopupImageData {
  PopupImageType ImageType = PopupImageType::Body;
  SpriteRef Sprite = {};  ///< Empty: the template's.
  engine::Color Color = {};
};

// The default colour depends on how the record is made: `PopupLabelData{}` is black, while
// `PopupLabelData(PopupLabelType::Button, "YES")` is white.
struct PopupLabelData {
  PopupLabelData() = default;
  PopupLabelData(PopupLabelType labelType, std::string message, engine::Color color = engine::Color::White())
      : LabelType(labelType), Message(std::move(message)), Color(color) {}

  static const PopupLabelData DefaultButtonBlackYesLabel, DefaultButtonBlackNoLabel;
  static const PopupLabelData DefaultButtonBlackCloseLabel, DefaultButtonBlackOkLabel;
  static const PopupLabelData DefaultButtonWhiteYesLabel, DefaultButtonWhiteNoLabel;
  static const PopupLabelData DefaultButtonWhiteCloseLabel, DefaultButtonWhiteOkLabel;

  PopupLabelType LabelType = PopupLabelType::Title;
  std::string Message;
  engine::Color Color = kBlack;
};

struct PopupButtonData {
  // A part that is absent keeps the look of the template.
  using Image = std::optional<PopupImageData>;
  using Label = std::optional<PopupLabelData>;

  /// An event whose subscribers stay with the original when its record is copied.
  struct PressedEvent : Event<PopupButtonType, PopupResultType> {
    PressedEvent() = default;
    // Also runs when a record is moved, because declaring it suppresses the implicit move
    // constructor. Subscribe to the record that will be clicked, such as PopupButton::Data(), not
    // to one that is handed to a builder.
    PressedEvent(const PressedEvent&) : Event() {}
    // The target keeps its own subscribers, so a pooled button that takes a new record in Init
    // still has those added earlier until they let go.
    PressedEvent& operator=(const PressedEvent&) { return *this; }
  };

  // The default OK button.
  PopupButtonData() : PopupButtonData(Action{}) {}
  // This does not loop: DefaultOkButton makes its record with the seven-argument constructor, and
  // this one only takes over the result.
  explicit PopupButtonData(Action callback) : PopupButtonData(DefaultOkButton(std::move(callback))) {}

  PopupButtonData(std::string name, PopupButtonType buttonType, PopupResultType resultType, Action callback,
                  Image buttonImage, Label buttonText, Image buttonIcon = {});
  PopupButtonData(std::string name, PopupButtonType buttonType, PopupResultType resultType, Image buttonImage,
                  Label buttonText, Image buttonIcon = {});
  // Named after their type.
  PopupButtonData(PopupButtonType buttonType, PopupResultType resultType, Action callback, Image buttonImage,
                  Label buttonText, Image buttonIcon = {});
  PopupButtonData(PopupButtonType buttonType, PopupResultType resultType, Image buttonImage, Label buttonText,
                  Image buttonIcon = {});

  static PopupButtonData DefaultYesButton(Action callback);
  static PopupButtonData DefaultNoButton(Action callback);
  static PopupButtonData DefaultCloseButton(Action callback);
  static PopupButtonData DefaultOkButton(Action callback);

  /// ButtonCallback, then OnButtonPressed.
  void OnClick() const;

  std::string ButtonName;
  // These two need no initializers, since every constructor sets them, directly or by way of the
  // seven-argument one.
  PopupButtonType ButtonType;
  PopupResultType ResultType;
  Action ButtonCallback;
  Image ButtonImage;
  Label ButtonText;
  Image ButtonIcon;
  PressedEvent OnButtonPressed;
};

struct PopupData {
  void SetCallback(PopupCallback callback) { Callback = std::move(callback); }

  std::string PopupName;
  // Copying the list copies the callbacks but no subscribers, so PopupBuilder::Build gives buttons
  // whose OnButtonPressed nobody hears yet.
  std::vector<PopupButtonData> Buttons;
  std::vector<PopupImageData> Images;
  std::vector<PopupLabelData> Labels;
  PopupCallback Callback = {};  ///< Hears which button ended the popup.
};

}  // namespace Kestrova::UI::Api

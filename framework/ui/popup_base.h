// The popup window: takes its parts from the pools to show a record, and gives them back when it closes.
#pragma once

#include <optional>

#include "engine/input/input.h"
#include "framework/ui/popup_pool.h"
#include "framework/ui/popup_views.h"

namespace Kestrova::UI::Api {

class PopupBase final : public Component {
 public:
  static constexpr std::string_view TitleContainerName = "Title Container";
  static constexpr std::string_view DescriptionContainerName = "Description Container";
  static constexpr std::string_view ButtonsContainerName = "Buttons Container";
  static constexpr std::string_view CloseButtonContainerName = "Close Button Container";

  static void Describe(Schema<PopupBase>& schema);

  /// The window keeps the pools of its first Init.
  void Init(const PopupData& popupData, PopupPool<PopupButton>& buttonPool, PopupPool<PopupImage>& imagePool,
            PopupPool<PopupLabel>& labelPool);
  void Show(PopupCallback callback);
  /// Closes without an answer.
  void Hide();

  /// Hears this showing's answer, after the callback.
  Subscription Subscribe(PopupCallback listener) { return answered.Subscribe(std::move(listener)); }
  const std::string& PopupName() const { return popupName; }

  /// However it was closed, once its parts are back in their pools.
  Event<> OnHidden;

 private:
  void OnCreated() override;
  void OnFrame() override;

  void ButtonPressed(PopupButtonType buttonType, PopupResultType resultType);
  void SetCanvasActive(bool active);
  void Cleanup();
  void CleanupContainer(const ObjectRef& container, std::string_view kind);
  void CleanupDescription();
  void ReturnToPool(const ObjectRef& part);

  // Those that the template leaves unset are looked for among the window's children.
  ObjectRef titleContainer, descriptionContainer, buttonsContainer, closeButtonContainer;
  Ref<PopupImage> bodyImage;
  Ref<engine::Canvas> canvas;

  Ref<PopupPool<PopupButton>> popupButtonPool;
  Ref<PopupPool<PopupImage>> popupImagePool;
  Ref<PopupPool<PopupLabel>> popupLabelPool;

  std::string popupName;
  Event<PopupButtonType, PopupResultType> answered;
  std::vector<Subscription> presses;
  std::optional<engine::BackClaim> backKey;  ///< While it is shown.
  bool isShown = false;
};

}  // namespace Kestrova::UI::Api

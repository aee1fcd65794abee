/*
 * Fills a popup with pooled labels, images and buttons, shows it, and hands the answer to the
 * caller's callback. OnCreated finds the containers, Init fills them, and Show takes the callback
 * and claims the back key. A pressed button and the back key both go through ButtonPressed, which
 * answers and then hides. Hide returns the pooled parts and gives up the back key, leaving the
 * popup ready for the next Init.
 */
#include "framework/ui/popup_base.h"

namespace Kestrova::UI::Api {
namespace {

std::string NameOrNull(const ObjectRef& object) { return object ? object->name : "null"; }

}  // namespace

void PopupBase::Describe(Schema<PopupBase>& schema) {
  schema
      .Optional(MEMBER(titleContainer), MEMBER(descriptionContainer), MEMBER(buttonsContainer),
                MEMBER(closeButtonContainer), MEMBER(bodyImage), MEMBER(canvas))
      .Methods(MEMBER(Hide));
}

void PopupBase::OnCreated() {
  Owner()->KeepAcrossScenes();
  // References that are already set are kept; the searches from here on only fill the gaps.
  if (!bodyImage) bodyImage = Owner()->GetInChildren<PopupImage>();
  if (!canvas) canvas = Owner()->GetInChildren<engine::Canvas>();
  if (!titleContainer) titleContainer = Owner()->FindChild(TitleContainerName);
  if (!descriptionContainer) descriptionContainer = Owner()->FindChild(DescriptionContainerName);
  if (!buttonsContainer) buttonsContainer = Owner()->FindChild(ButtonsContainerName);
  if (!closeButtonContainer) closeButtonContainer = Owner()->FindChild(CloseButtonContainerName);
  SetCanvasActive(false);
}

void PopupBase::Init(const PopupData& popupData, PopupPool<PopupButton>& buttonPool, PopupPool<PopupImage>& imagePool,
                     PopupPool<PopupLabel>& labelPool) {
  // Parts are taken from the arguments but go back to the pools kept from the first call. Each
  // call must therefore pass the same pools, and they must outlive the popup's use of them.
  if (!popupButtonPool) popupButtonPool = &buttonPool;
  if (!popupImagePool) popupImagePool = &imagePool;
  if (!popupLabelPool) popupLabelPool = &labelPool;
  // Must follow the lines above, because leftover parts are returned through the kept pools.
  CleanupDescription();
  popupName = popupData.PopupName;

  for (const PopupLabelData& label : popupData.Labels) {
    labelPool.Dequeue(label.LabelType == PopupLabelType::Title ? titleContainer : descriptionContainer)->Init(label);
  }

  // The body image belongs to the popup and not to a pool, so it is reset here instead of being
  // returned. If the data holds several Body images, the last one is applied last.
  if (bodyImage) bodyImage->Init(std::nullopt);
  for (const PopupImageData& image : popupData.Images) {
    if (image.ImageType == PopupImageType::Description) imagePool.Dequeue(descriptionContainer)->Init(image);
    if (image.ImageType == PopupImageType::Body && bodyImage) bodyImage->Init(image);
  }

  for (const PopupButtonData& record : popupData.Buttons) {
    const Ref<PopupButton> button =
        buttonPool.Dequeue(record.ButtonType == PopupButtonType::Close ? closeButtonContainer : buttonsContainer);
    button->Init(record);
    // Subscribes after the button's Init, so that the data read here is that of the current
    // record. The subscriptions stay in presses until Cleanup drops them, before the buttons go
    // back to their pool.
    presses.push_back(button->Data().OnButtonPressed.Subscribe(
        Weakly([this](PopupButtonType type, PopupResultType result) { ButtonPressed(type, result); })));
  }
}

void PopupBase::Show(PopupCallback callback) {
  // One callback per showing: calling Show again before an answer replaces the earlier callback,
  // which is then not called.
  answered.Clear();
  answered.Listen(*this, std::move(callback));
  Owner()->KeepAcrossScenes();  // It may have just left its pool's shelf.
  SetCanvasActive(true);
  isShown = true;
  backKey.emplace();
}

void PopupBase::OnFrame() {
  // While isShown is true backKey holds a value, since Show and Hide change the two together; that
  // is why it is dereferenced unchecked. The back key answers as an unsuccessful Close, even when
  // the popup has no close button.
  if (isShown && backKey->Pressed()) ButtonPressed(PopupButtonType::Close, PopupResultType::Unsucces);
}

void PopupBase::ButtonPressed(PopupButtonType buttonType, PopupResultType resultType) {
  // Must come before Hide, whose cleanup clears the callback. The callback thus runs while the
  // popup is still filled and on screen.
  answered.Raise(buttonType, resultType);
  Hide();
}

void PopupBase::Hide() {
  Log::Info("Hide");
  Cleanup();
  SetCanvasActive(false);
  backKey.reset();
  // The flag is cleared before the event is raised, so a listener that calls Hide does not raise
  // it again. Hiding a popup that is not shown still cleans up, but raises nothing.
  if (std::exchange(isShown, false)) OnHidden.Raise();
}

void PopupBase::SetCanvasActive(bool active) {
  if (canvas) canvas->Owner()->SetActive(active);
}

void PopupBase::Cleanup() {
  Log::Info("PopupBase - Cleanup ");
  answered.Clear();
  presses.clear();
  Log::Info("Description Container : {}", NameOrNull(descriptionContainer));
  CleanupContainer(buttonsContainer, "buttons");
  CleanupContainer(titleContainer, "title");
  CleanupDescription();
  CleanupContainer(closeButtonContainer, "close");
}

void PopupBase::CleanupContainer(const ObjectRef& container, std::string_view kind) {
  if (!container) return;
  Log::Info("PopupBase - Cleanup {} container - begin", kind);
  for (const ObjectRef& part : container->Children()) ReturnToPool(part);
}

void PopupBase::CleanupDescription() {
  if (!descriptionContainer) return;
  constexpr std::string_view kStep = "PopupBase - Cleanup description container";
  // Held as a separate list, because returning a part to its pool may take it out of the container
  // during the loop.
  const List<ObjectRef> parts = descriptionContainer->Children();
  Log::Info("{} - begin", kStep);
  Log::Info("{} - child count : {}", kStep, parts.Count());
  if (parts.empty()) return;

  Log::Info("{} - child count is not 0", kStep);
  for (int i = 0; i < parts.Count(); ++i) {
    const ObjectRef& part = parts[i];
    Log::Info("{} - index : {}", kStep, i);
    Log::Info("{} - child : {}", kStep, part->name);
    Log::Info("{} - tempLabel : {}", kStep, NameOrNull(part->Get<PopupLabel>() ? part : nullptr));
    Log::Info("{} - tempImage : {}", kStep, NameOrNull(part->Get<PopupImage>() ? part : nullptr));
    ReturnToPool(part);
  }
  Log::Info("{} - children detached : {}", kStep, descriptionContainer->ChildCount());
}

// Gives the part to the first pool that fits. A part with none of the three components stays in
// its container.
void PopupBase::ReturnToPool(const ObjectRef& part) {
  // A button carries a PopupImage too, so it is asked for first.
  if (const auto button = part->Get<PopupButton>()) return popupButtonPool->Enqueue(button);
  if (const auto label = part->Get<PopupLabel>()) return popupLabelPool->Enqueue(label);
  if (const auto image = part->Get<PopupImage>()) return popupImagePool->Enqueue(image);
}

}  // namespace Kestrova::UI::Api

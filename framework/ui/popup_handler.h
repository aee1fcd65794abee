// Showing popups: they wait in a queue, and a runner puts them on the screen one at a time.
#pragma once

#include <deque>

#include "framework/ui/popup_base.h"
#include "framework/ui/popup_builder.h"

namespace Kestrova::UI::Api {

class PopupQueue : public engine::Referent {
 public:
  /// The pools outlive the queue.
  PopupQueue(PopupPool<PopupBase>& popupPool, PopupPool<PopupButton>& popupButtonPool,
             PopupPool<PopupImage>& popupImagePool, PopupPool<PopupLabel>& popupLabelPool);

  void Enqueue(PopupData popupData) { queue.push_back(std::move(popupData)); }
  void Enqueue(const Impl::PopupBuilder& popupBuilder) { Enqueue(popupBuilder.Build()); }
  bool HasData() const { return !queue.empty(); }

  /// A window from the pool that shows the oldest record; an idle one when none is waiting.
  Ref<PopupBase> Dequeue();

 private:
  PopupPool<PopupBase>& popupPool;
  PopupPool<PopupButton>& popupButtonPool;
  PopupPool<PopupImage>& popupImagePool;
  PopupPool<PopupLabel>& popupLabelPool;
  std::deque<PopupData> queue;
};

class PopupRunner final : public Component {
 public:
  void Init(PopupQueue& popupQueue, PopupPool<PopupBase>& popupPool);
  /// When it was idle, the oldest popup is on the screen by the time this returns.
  void StartRunning();

 private:
  void OnCreated() override { Owner()->KeepAcrossScenes(); }

  Routine Run();
  void OnPopupClosed();

  Ref<PopupQueue> queue;
  Ref<PopupPool<PopupBase>> pool;
  Ref<PopupBase> current;
  Subscription closing;
  bool isEnabled = false;
};

}  // namespace Kestrova::UI::Api

namespace Kestrova::UI::Impl {

/// Its first use loads the four popup templates.
class PopupHandler {
 public:
  // The templates that popups are put together from.
  static constexpr std::string_view WindowTemplate = "Popup";
  static constexpr std::string_view ButtonTemplate = "Popup - Button";
  static constexpr std::string_view ImageTemplate = "Popup - Image";
  static constexpr std::string_view LabelTemplate = "Popup - Label";

  /// `callback` takes the place of the record's own.
  static void Show(Api::PopupData popupData, Api::PopupCallback callback = {});
  static void Show(const PopupBuilder& popupBuilder, Api::PopupCallback callback = {});

  // Slots for a game's own use, by popup name; the framework calls neither.
  using ShowSlot = std::function<void(const std::string&, Api::PopupButtonType, Api::PopupResultType)>;
  using HideSlot = std::function<void(const std::string&)>;
  static ShowSlot& OnPopupShowEvent();
  static HideSlot& OnPopupHideEvent();
};

}  // namespace Kestrova::UI::Impl

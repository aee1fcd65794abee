/*
 * Keeps popup records waiting in a queue and shows them one at a time. Show stores the callback in
 * the record, queues it and wakes the runner, whose routine takes a window from the pool, waits
 * until it reports that it is hidden, gives it back and goes on to the next. The queue, the runner
 * and the pools are shared by all calls through Popups.
 */
#include "framework/ui/popup_handler.h"

namespace Kestrova::UI::Api {

PopupQueue::PopupQueue(PopupPool<PopupBase>& popupPool, PopupPool<PopupButton>& popupButtonPool,
                       PopupPool<PopupImage>& popupImagePool, PopupPool<PopupLabel>& popupLabelPool)
    : popupPool(popupPool),
      popupButtonPool(popupButtonPool),
      popupImagePool(popupImagePool),
      popupLabelPool(popupLabelPool) {}

Ref<PopupBase> PopupQueue::Dequeue() {
  Ref<PopupBase> window = popupPool.Dequeue();
  if (queue.empty()) return window;
  // Lives only until this method returns, so the window must not keep a reference into it.
  const PopupData data = std::move(queue.front());
  queue.pop_front();
  window->Init(data, popupButtonPool, popupImagePool, popupLabelPool);
  window->Show(data.Callback);
  return window;
}

void PopupRunner::Init(PopupQueue& popupQueue, PopupPool<PopupBase>& popupPool) {
  queue = &popupQueue;
  pool = &popupPool;
}

void PopupRunner::StartRunning() {
  // While the routine runs, a new record needs no second start: the loop finds it at its next
  // HasData check.
  if (!std::exchange(isEnabled, true)) StartRoutine(Run());
}

Routine PopupRunner::Run() {
  while (queue->HasData()) {
    current = queue->Dequeue();
    closing = current->OnHidden.Subscribe(Weakly([this] { OnPopupClosed(); }));
    while (current) co_await NextFrame{};
    // The input that closed one popup must not reach the next.
    if (queue->HasData()) co_await NextFrame{};
  }
  isEnabled = false;
}

void PopupRunner::OnPopupClosed() {
  closing = {};
  // Emptying `current` is what ends the wait in Run.
  pool->Enqueue(std::exchange(current, {}));
}

}  // namespace Kestrova::UI::Api

namespace Kestrova::UI::Impl {

using namespace Api;

namespace {

struct Popups : RunState<Popups> {
  // The body runs once the members below are built. The pools must stay declared before the queue,
  // which is handed references to them.
  Popups() { runner->Init(queue, popupPool); }

  PopupPool<PopupBase> popupPool{PopupHandler::WindowTemplate};
  PopupPool<PopupButton> popupButtonPool{PopupHandler::ButtonTemplate};
  PopupPool<PopupImage> popupImagePool{PopupHandler::ImageTemplate};
  PopupPool<PopupLabel> popupLabelPool{PopupHandler::LabelTemplate};
  PopupQueue queue{popupPool, popupButtonPool, popupImagePool, popupLabelPool};
  Ref<PopupRunner> runner = Object::Create("Popup Runner")->Add<PopupRunner>();

  PopupHandler::ShowSlot onShow;
  PopupHandler::HideSlot onHide;
};

}  // namespace

void PopupHandler::Show(PopupData popupData, PopupCallback callback) {
  Popups& popups = Popups::Get();
  popupData.SetCallback(std::move(callback));
  // Queued before the start, because Run ends at once when it finds nothing waiting.
  popups.queue.Enqueue(std::move(popupData));
  popups.runner->StartRunning();
}

void PopupHandler::Show(const PopupBuilder& popupBuilder, PopupCallback callback) {
  Show(popupBuilder.Build(), std::move(callback));
}

// Each slot holds one function, not a list: assigning a second handler replaces the first.
PopupHandler::ShowSlot& PopupHandler::OnPopupShowEvent() { return Popups::Get().onShow; }
PopupHandler::HideSlot& PopupHandler::OnPopupHideEvent() { return Popups::Get().onHide; }

}  // namespace Kestrova::UI::Impl

// The idle copies of one popup template, handed out oldest first.
#pragma once

#include <deque>
#include <string>

#include "engine/prelude.h"
#include "engine/ui/canvas.h"

namespace Kestrova::UI::Api {

template <class T>
class PopupPool : public engine::Referent {
 public:
  static constexpr int DefaultCapacity = 1;

  /// Makes `capacity` copies at once. Throws when the template is missing or holds no `T`.
  explicit PopupPool(std::string_view templateName, int capacity = DefaultCapacity)
      : templateName(templateName), shelf(Object::Create(this->templateName + " Pool")) {
    shelf->Add<engine::Canvas>()->SetEnabled(false);
    shelf->KeepAcrossScenes();
    for (int i = 0; i < capacity; ++i) Enqueue(MakeCopy());
  }

  /// An idle copy or else a new one, as the last child of `parent`.
  Ref<T> Dequeue(const ObjectRef& parent = {}) {
    if (queue.empty()) Enqueue(MakeCopy());
    Ref<T> copy = std::move(queue.front());
    queue.pop_front();
    copy->Owner()->SetParent(parent, engine::Keep::Local);
    return copy;
  }

  void Enqueue(Ref<T> copy) {
    copy->Owner()->SetParent(shelf, engine::Keep::Local);
    queue.push_back(std::move(copy));
  }

 private:
  Ref<T> MakeCopy() const { return Content::Instantiate(templateName, shelf)->template Get<T>(); }

  std::string templateName;
  ObjectRef shelf;  ///< Idle copies stay active here, behind a disabled canvas: neither drawn nor hit.
  std::deque<Ref<T>> queue;
};

}  // namespace Kestrova::UI::Api

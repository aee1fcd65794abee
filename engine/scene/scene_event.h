// Events whose listeners are written in scenes, as in `OnComplete: [Step.ShowDoneBtn, Hand.SetActive(false)]`.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/fwd.h"

namespace engine {

struct MethodInfo;

class SceneEvent {
 public:
  struct Listener {
    Ref<Component> component;
    ObjectRef object;  ///< In place of `component`, for a method of the object itself.
    const MethodInfo* method = nullptr;
    Argument argument;  ///< Empty: the event's own value is passed.
  };

  /// Calls the scene's listeners in order, then those of code. Targets that are gone are passed over; a listener that
  /// throws is logged and the rest still run.
  void Invoke() const { InvokeWith({}); }

  bool HasSceneListeners() const { return !sceneListeners.empty(); }

  Subscription Subscribe(std::function<void()> listener);
  /// Listens until `owner` is destroyed.
  void Listen(const Referent& owner, std::function<void()> listener);
  void ClearCodeListeners() { codeListeners.Clear(); }

  std::vector<Listener> sceneListeners;

 protected:
  void InvokeWith(const Argument& value) const;
  Event<const Argument&> codeListeners;
};

/// A scene event with a value (one of Argument's types), which goes to listeners that name no argument of their own.
template <class T>
class SceneEventOf : public SceneEvent {
 public:
  void Invoke(const T& value) const { InvokeWith(value); }

  Subscription Subscribe(std::function<void(T)> listener) { return codeListeners.Subscribe(Typed(listener)); }
  void Listen(const Referent& owner, std::function<void(T)> listener) { codeListeners.Listen(owner, Typed(listener)); }

 private:
  static auto Typed(std::function<void(T)> listener) {
    return [listener = std::move(listener)](const Argument& value) { listener(std::get<T>(value)); };
  }
};

}  // namespace engine

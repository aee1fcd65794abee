// Events that code subscribes to. (Those that scenes wire are in scene/scene_event.h.)
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace engine {

/// Keeps a listener subscribed for as long as it lives. Assign `{}` to unsubscribe early.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::unique_ptr<Referent> token) : token(std::move(token)) {}
  explicit operator bool() const { return token != nullptr; }

 private:
  std::unique_ptr<Referent> token;
};

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Subscription Subscribe(Listener listener) {
    auto token = std::make_unique<Referent>();
    Add(token->Life(), false, std::move(listener));
    return Subscription(std::move(token));
  }

  /// Listens until `owner` is destroyed, so the listener may capture it.
  void Listen(const Referent& owner, Listener listener) { Add(owner.Life(), true, std::move(listener)); }

  /// Calls the listeners as they stand now, in order. One that throws is logged and the rest still run.
  void Raise(Args... args) const {
    for (const Listener& listener : Snapshot()) Guarded([&] { listener(args...); });
  }

  /// The listeners as they stand now, for a raiser that handles their exceptions in its own way.
  std::vector<Listener> Snapshot() const {
    std::vector<Listener> snapshot;
    for (const Slot& slot : slots) {
      if (!slot.life) continue;
      snapshot.push_back([slot](Args... args) {
        if (slot.life || !slot.ownerBound) (*slot.listener)(args...);
      });
    }
    return snapshot;
  }

  bool HasListeners() const {
    for (const Slot& slot : slots) {
      if (slot.life) return true;
    }
    return false;
  }

  void Clear() { slots.clear(); }

 private:
  struct Slot {
    Lifeline life;
    bool ownerBound;
    std::shared_ptr<Listener> listener;
  };

  void Add(Lifeline life, bool ownerBound, Listener listener) {
    std::erase_if(slots, [](const Slot& slot) { return !slot.life; });
    if (listener) slots.push_back({std::move(life), ownerBound, std::make_shared<Listener>(std::move(listener))});
  }

  std::vector<Slot> slots;
};

}  // namespace engine

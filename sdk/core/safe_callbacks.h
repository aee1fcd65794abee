// How the SDK calls outside code: a subscriber's exception is logged and reaches neither the others nor the SDK.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"

namespace ZelvoSDK::Core::SafeCallbacks {

/// An empty callback is passed over. The copy lets a callback reassign the variable that held it.
template <class... Parameters, class... Args>
void Invoke(std::function<void(Parameters...)> callback, const Args&... args) {
  if (callback) engine::Guarded([&] { callback(args...); });
}

/// In order, as the list stands at the call.
template <class... Parameters, class... Args>
void Invoke(std::vector<std::function<void(Parameters...)>> callbacks, const Args&... args) {
  for (auto& callback : callbacks) Invoke(std::move(callback), args...);
}

template <class... Parameters, class... Args>
void Invoke(const engine::Event<Parameters...>& event, const Args&... args) {
  event.Raise(args...);
}

}  // namespace ZelvoSDK::Core::SafeCallbacks

// The running app's outside clients, by interface. A platform installs its implementations in the reset wave.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/core/run_state.h"

namespace platform {

template <class Interface>
struct Installed : engine::RunState<Installed<Interface>> {
  std::shared_ptr<Interface> client;
};

/// Null when this platform has no such client.
template <class Interface>
Interface* TryClient() {
  return Installed<Interface>::Get().client.get();
}

/// Throws when this platform has no such client.
template <class Interface>
Interface& Client() {
  Interface* client = TryClient<Interface>();
  if (!client) engine::ThrowEmptyReference(typeid(Interface));
  return *client;
}

/// Makes an `Implementation` the client for `Interface`, replacing any other.
template <class Interface, class Implementation, class... Args>
Implementation& Install(Args&&... args) {
  auto client = std::make_shared<Implementation>(std::forward<Args>(args)...);
  Installed<Interface>::Get().client = client;
  return *client;
}

}  // namespace platform

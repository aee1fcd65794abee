// Asks an outside client for something that is answered later.
#pragma once

#include "platform/clients.h"
#include "platform/completion.h"
#include "sdk/core/text.h"

namespace ZelvoSDK::Core {

/// A request that throws, or a client that is missing, is answered as a failure, so that nobody waits for ever.
template <class Interface>
void Request(const std::function<void(Interface&, platform::Completion)>& request, const platform::Completion& answer) {
  try {
    request(platform::Client<Interface>(), answer);
  } catch (...) {
    answer(CaughtMessage());
  }
}

}  // namespace ZelvoSDK::Core

// How an outside client answers a request that takes time: on a later frame, on the main thread, at most once.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

/// Nothing on success, else the client's message; that is empty when the request was cancelled.
using Failure = std::optional<std::string>;
using Completion = std::function<void(const Failure&)>;

}  // namespace platform

// The web client. It never blocks a frame, speaks http and https only, and bounds every reply in time and size.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace platform {

struct HttpLimits {
  double seconds = 10;  ///< For the whole exchange, on the device's own clock.
  size_t bytes = size_t{256} << 10;
};

/// Filled in on a later frame, so a routine waits with `while (!reply->isDone) co_await NextFrame{};`.
struct HttpReply {
  bool isDone = false;
  int status = 0;     ///< 0 when no server answered.
  std::string error;  ///< Empty only for a whole reply with a 2xx status. It never repeats the address.
  std::string body;   ///< Empty after an error.
};

class Http {
 public:
  virtual ~Http() = default;

  /// Follows redirects. The request runs to its end even when the reply is dropped.
  virtual std::shared_ptr<const HttpReply> Get(const std::string& url, const HttpLimits& limits = {}) = 0;
};

}  // namespace platform

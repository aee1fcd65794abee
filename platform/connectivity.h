// Whether the device is online. A platform whose clients need no network installs none.
#pragma once

#include "platform/clients.h"

namespace platform {

class Connectivity {
 public:
  virtual ~Connectivity() = default;

  /// Some network is up; that says nothing of any one host.
  virtual bool IsReachable() const = 0;
};

inline bool IsNetworkReachable() {
  const Connectivity* connectivity = TryClient<Connectivity>();
  return !connectivity || connectivity->IsReachable();
}

}  // namespace platform

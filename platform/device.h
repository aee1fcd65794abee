// What the device knows about its other apps and its advertising id.
#pragma once

#include <functional>
#include <string>

namespace platform {

struct AdvertisingId {
  std::string id;  ///< It identifies the player: keep it out of the log.
  bool trackingEnabled = false;
  std::string error;
};

class Device {
 public:
  virtual ~Device() = default;

  // Either may throw when the device cannot tell.
  virtual bool HasPackage(const std::string& package) = 0;
  virtual bool CanLaunch(const std::string& package) = 0;

  /// Answers on a later frame.
  virtual void RequestAdvertisingId(std::function<void(const AdvertisingId&)> answer) = 0;
};

}  // namespace platform

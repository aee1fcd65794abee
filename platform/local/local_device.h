// This machine as a device: unless it is told otherwise, it has no store apps and no advertising id.
// Its operations, for Faults, are "device.package" and "device.advertisingId".
#pragma once

#include <set>

#include "platform/device.h"
#include "platform/local/faults.h"

namespace platform::local {

class LocalDevice : public Device {
 public:
  bool HasPackage(const std::string& package) override {
    Faults::Enter("device.package");
    return packages.contains(package);
  }
  bool CanLaunch(const std::string& package) override { return HasPackage(package); }

  void RequestAdvertisingId(std::function<void(const AdvertisingId&)> answer) override {
    Faults::Answer("device.advertisingId", [answer = std::move(answer), id = advertisingId](const Failure& failure) {
      answer(failure ? AdvertisingId{{}, false, *failure} : AdvertisingId{id, !id.empty(), {}});
    });
  }

  std::set<std::string> packages;
  std::string advertisingId;
};

}  // namespace platform::local

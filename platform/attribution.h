// The attribution client: it identifies this install and receives its ad revenue. Any call may throw.
#pragma once

#include <string>

#include "platform/parameters.h"

namespace platform {

struct AdRevenueData {
  /// The client's number for the one mediation network that the ad runtime uses.
  static constexpr int kMediation = 1;

  std::string network;
  std::string currency;  ///< ISO 4217.
  double revenue = 0;    ///< In currency units.
  int mediation = kMediation;

  bool operator==(const AdRevenueData&) const = default;
};

class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void SetDebugLogging(bool enabled) = 0;
  /// The key is a secret: it must reach no log, file or error message.
  virtual void Initialize(const std::string& developerKey, const std::string& appId) = 0;
  virtual void EnableConsentDataCollection(bool enabled) = 0;
  virtual void Start() = 0;

  /// Empty until the client has one.
  virtual std::string InstallId() = 0;
  /// Returning means that the client has taken the record over.
  virtual void LogAdRevenue(const AdRevenueData& data, const TextMap& parameters) = 0;
};

}  // namespace platform

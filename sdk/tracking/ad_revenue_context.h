// What travels with one display of an ad, from its show to every revenue record and event.
#pragma once

#include <string>

#include "platform/ad_network.h"
#include "platform/parameters.h"

namespace ZelvoSDK::Tracking {

using platform::AdSource;
using platform::ParameterMap;
using platform::TextMap;

class AdRevenueContext {
 public:
  /// Texts are trimmed; blank ones become "unspecified".
  AdRevenueContext(std::string_view placement, std::string_view position, std::string_view format,
                   std::string_view source, std::string_view screenPosition, int attemptId);

  const std::string& Placement() const { return placement; }
  const std::string& Position() const { return position; }
  const std::string& PlacementFormat() const { return format; }
  const std::string& Source() const { return source; }
  const std::string& ScreenPosition() const { return screenPosition; }
  const std::string& DisplayId() const { return displayId; }
  int AttemptId() const { return attemptId; }

  void Apply(TextMap& parameters) const;
  void Apply(ParameterMap& parameters) const;

 private:
  TextMap Texts() const;

  std::string placement, position, format, source, screenPosition, displayId;
  int attemptId;
};

}  // namespace ZelvoSDK::Tracking

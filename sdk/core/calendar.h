// The device's wall clock as dates and times of day.
#pragma once

#include <chrono>

#include "engine/core/time.h"

namespace ZelvoSDK::Core {

inline std::chrono::sys_seconds WallTime() {
  return std::chrono::sys_seconds(std::chrono::seconds(static_cast<int64_t>(engine::Time::WallNow())));
}

inline std::chrono::seconds UtcOffset() { return std::chrono::seconds(engine::Time::UtcOffset()); }

/// Today's local date.
inline std::chrono::sys_days Today() { return std::chrono::floor<std::chrono::days>(WallTime() + UtcOffset()); }

}  // namespace ZelvoSDK::Core

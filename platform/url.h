// Building addresses.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Leaves only letters, digits and "-._~" as they are, so that a value cannot change the address around it.
std::string PercentEncode(std::string_view value);

}  // namespace platform

// Digests and their text form.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The 32 raw bytes.
std::string Sha256(std::string_view bytes);
/// The standard alphabet, with padding.
std::string Base64(std::string_view bytes);

}  // namespace platform

/*
 * Escapes a text byte by byte, so one character of several UTF-8 bytes becomes several escapes.
 */
#include "platform/url.h"

#include <fmt/core.h>

namespace platform {

std::string PercentEncode(std::string_view value) {
  constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char c : value) {
    if (kPlain.find(c) != kPlain.npos) {
      encoded += c;
    } else {
      // Without the cast, a byte above 0x7F could be formatted as a negative number.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

}  // namespace platform

#include "sdk/core/text.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/core/strings.h"

namespace ZelvoSDK::Core {

bool IsBlank(std::string_view text) { return engine::Trim(text).empty(); }

std::string IfBlank(std::string_view text, std::string_view fallback) {
  return std::string(IsBlank(text) ? fallback : text);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && engine::ToLower(a) == engine::ToLower(b);
}

std::string NewGuid() {
  const uint64_t high = engine::Random::Get().Next();
  const uint64_t low = engine::Random::Get().Next();
  return fmt::format("{:016x}{:016x}", high, low);
}

std::string CaughtMessage() {
  try {
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown error";
  }
}

std::string CaughtTypeName() {
  try {
    throw;
  } catch (const std::exception& error) {
    return engine::ShortTypeName(typeid(error));
  } catch (...) {
    return "unknown";
  }
}

}  // namespace ZelvoSDK::Core

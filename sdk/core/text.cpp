/*
 * Small text helpers without state of their own, used across the SDK's services.
 */
#include "sdk/core/text.h"

#include "engine/core/log.h"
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

std::string ReplaceAll(std::string text, std::string_view part, std::string_view with) {
  if (part.empty()) return text;
  // The search resumes behind the inserted text, so a replacement that contains `part` cannot loop
  // for ever: "aa" with "a" replaced by "aa" ends as "aaaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + with.size())) {
    text.replace(at, part.size(), with);
  }
  return text;
}

std::string NewGuid() {
  const uint64_t high = engine::Random::Get().Next();
  const uint64_t low = engine::Random::Get().Next();
  // Each half is padded with zeros to 16 digits, so a small number does not shorten the id.
  return fmt::format("{:016x}{:016x}", high, low);
}

std::string CaughtMessage() {
  try {
    // Rethrows the exception being handled to learn its type; with none in flight this would end
    // the program.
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

// The texts that the SDK's services keep needing: blanks and their stand-ins, ids, and what an exception says.
#pragma once

#include <string>
#include <string_view>

namespace ZelvoSDK::Core {

/// Empty or only white space.
bool IsBlank(std::string_view text);
std::string IfBlank(std::string_view text, std::string_view fallback);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
/// An empty `part` changes nothing.
std::string ReplaceAll(std::string text, std::string_view part, std::string_view with);

/// 32 lower-case hexadecimal digits.
std::string NewGuid();

// Inside a catch block: the message, and the type's name without namespace, of what was caught.
std::string CaughtMessage();
std::string CaughtTypeName();

}  // namespace ZelvoSDK::Core

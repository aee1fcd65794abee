// Small text helpers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"

namespace engine {

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

/// The whole text as a decimal number with an optional sign; surrounding white space is allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<long long> ParseLong(std::string_view text);
/// As above; only finite numbers.
std::optional<double> ParseDouble(std::string_view text);
/// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text);

/// The candidate that takes the fewest edits to reach; empty when there are none.
std::string Nearest(std::string_view name, const std::vector<std::string>& candidates);

/// "Outer.Inner.Type" and "Type".
std::string FullTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine

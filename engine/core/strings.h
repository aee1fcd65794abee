// Small text helpers.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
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

/// Reads words and numbers separated by white space, as the baked indexes hold them, in the manner of a stream but
/// many times faster. A read that fails leaves its target alone and fails every one after it.
class Words {
 public:
  explicit Words(std::string_view text) : rest(text) {}

  explicit operator bool() const { return good; }
  /// Whether only white space is left.
  bool AtEnd() const { return Trim(rest).empty(); }

  Words& operator>>(std::string_view& word) {
    const std::string_view next = Next();
    if (good) word = next;
    return *this;
  }
  Words& operator>>(std::string& word) {
    const std::string_view next = Next();
    if (good) word = next;
    return *this;
  }
  template <class Number>
  requires std::is_arithmetic_v<Number> Words& operator>>(Number& number) {
    const std::string_view next = Next();
    Number read{};
    const auto [end, error] = std::from_chars(next.data(), next.data() + next.size(), read);
    good = good && error == std::errc{} && end == next.data() + next.size();
    if (good) number = read;
    return *this;
  }

 private:
  std::string_view Next();

  std::string_view rest;
  bool good = true;
};

/// The candidate that takes the fewest edits to reach; empty when there are none.
std::string Nearest(std::string_view name, const std::vector<std::string>& candidates);

/// "Outer.Inner.Type" and "Type".
std::string FullTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine

/*
 * Parses, splits, compares and names text. The number parsers all end in ParseExactly, which
 * refuses a text unless from_chars consumes the whole of it, and they report failure as an empty
 * optional. Trim and Words hand out views into the caller's characters, which must outlive them.
 */
#include "engine/core/strings.h"

#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <numeric>

namespace engine {
namespace {

template <class Number, class... Format>
std::optional<Number> ParseExactly(std::string_view text, Format... format) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number, format...);
  // "12px" stops at the p and is refused; so are an empty text and a value that does not fit.
  if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
  return number;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus, so one plus is dropped. "+-5" keeps its plus and fails,
  // where it would otherwise read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return ParseExactly<Number>(text);
}

// Levenshtein distance in a single row: after each letter of `a`, row[j] is the cost of turning
// the letters so far into the first j of `b`. "cat" and "cart" give 1.
size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char letter : a) {
    size_t diagonal = row[0]++;
    for (size_t j = 1; j < row.size(); ++j) {
      const size_t replaced = diagonal + (letter == b[j - 1] ? 0 : 1);
      // Keeps the old value, which the next column needs as its diagonal, before it is
      // overwritten.
      diagonal = row[j];
      row[j] = std::min({replaced, row[j] + 1, row[j - 1] + 1});
    }
  }
  return row.back();
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(kSpace);
  // With no first character to start from, substr would throw.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    // ASCII only, whatever the locale; other bytes, such as those of UTF-8 letters, stay as they
    // are.
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  // Empty parts are kept: "a,,b" gives three parts, and an empty text gives one.
  for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    parts.emplace_back(text.substr(0, end));
  }
  parts.emplace_back(text);
  return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string joined;
  for (const std::string& part : parts) {
    if (&part != parts.data()) joined += separator;
    joined += part;
  }
  return joined;
}

std::string_view Words::Next() {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  // The min turns npos into the end of the text, so a spent text yields an empty word, which
  // clears `good` below.
  const size_t start = std::min(rest.find_first_not_of(kSpace), rest.size());
  const size_t end = std::min(rest.find_first_of(kSpace, start), rest.size());
  const std::string_view word = rest.substr(start, end - start);
  rest.remove_prefix(end);
  good = good && !word.empty();
  return word;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<long long> ParseLong(std::string_view text) { return ParseNumber<long long>(text); }

std::optional<double> ParseDouble(std::string_view text) {
  const std::optional<double> number = ParseNumber<double>(text);
  // from_chars also reads "inf" and "nan".
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  const std::optional<uint32_t> bits = ParseExactly<uint32_t>(text.substr(1), 16);
  if (!bits) return std::nullopt;
  // The long form carries alpha in its lowest byte: "#FF000080" is red with alpha 128 / 255, about
  // 0.5.
  return text.size() == 7 ? Color::Hex(*bits) : Color::Hex(*bits >> 8, (*bits & 255) / 255.F);
}

std::string Nearest(std::string_view name, const std::vector<std::string>& candidates) {
  const std::string lower = ToLower(name);
  // Case is ignored, and the earliest candidate wins a tie.
  const auto nearest = std::ranges::min_element(
      candidates, {}, [&](const std::string& candidate) { return EditDistance(lower, ToLower(candidate)); });
  return nearest == candidates.end() ? std::string() : *nearest;
}

std::string FullTypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence std::free; on failure it gives null and the raw
  // name stands in.
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  std::string name = readable ? readable.get() : type.name();
  for (size_t at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
  return name;
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  // Searching back from the first '<' passes over dots in template arguments: "a.Box<b.Item>"
  // gives "Box<b.Item>". Without a dot, npos + 1 is 0 and the whole name stays.
  return name.substr(name.rfind('.', name.find('<')) + 1);
}

}  // namespace engine

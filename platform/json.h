// A JSON value. Objects keep the order of their members.
//
//   Json ad = Json::Object{{"unit", unit}, {"sizes", Json::Array{320, 50}}};
//   std::string unit = Json::Parse(text)["unit"].Text();
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;

  Json() = default;
  template <std::integral T>
  Json(T number) : value(static_cast<std::conditional_t<std::is_same_v<T, bool>, bool, int64_t>>(number)) {}
  Json(double number) : value(number) {}
  Json(std::string text) : value(std::move(text)) {}
  Json(std::string_view text) : value(std::string(text)) {}
  Json(const char* text) : value(std::string(text)) {}
  Json(Array items) : value(std::move(items)) {}
  Json(Object members) : value(std::move(members)) {}

  /// Throws a JsonError for a text that is not JSON, or is nested absurdly deep.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);
  /// Compact UTF-8. Broken UTF-8 is replaced, and a number that is not finite becomes null.
  std::string Dump() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
  bool IsFlag() const { return std::holds_alternative<bool>(value); }
  bool IsInteger() const { return std::holds_alternative<int64_t>(value); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
  bool IsText() const { return std::holds_alternative<std::string>(value); }
  bool IsArray() const { return std::holds_alternative<Array>(value); }
  bool IsObject() const { return std::holds_alternative<Object>(value); }

  // Reading never throws: a value of another type gives the fallback, no items, no members or null.
  bool Flag(bool fallback = false) const;
  /// Drops a fraction.
  int64_t Integer(int64_t fallback = 0) const;
  double Number(double fallback = 0) const;
  std::string Text(std::string_view fallback = {}) const;
  const Array& Items() const;
  const Object& Members() const;
  const Json& operator[](std::string_view key) const;

  /// Replaces the member in place or appends it. Anything but an object first becomes an empty one.
  Json& Set(std::string_view key, Json member);

  bool operator==(const Json& other) const;

 private:
  class Builder;

  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value;
};

}  // namespace platform

#include "platform/json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Document = nlohmann::ordered_json;

// Copying, comparing and destroying a value recurse, so a hostile text could otherwise exhaust the stack.
constexpr int kMaxDepth = 64;

Json FromDocument(const Document& node) {
  if (node.is_boolean()) return node.get<bool>();
  if (node.is_string()) return node.get<std::string>();
  if (node.is_number()) {
    const bool tooLarge = node.is_number_unsigned() && node.get<uint64_t>() > std::numeric_limits<int64_t>::max();
    return node.is_number_float() || tooLarge ? Json(node.get<double>()) : Json(node.get<int64_t>());
  }
  if (node.is_array()) {
    Json::Array items;
    for (const Document& item : node) items.push_back(FromDocument(item));
    return items;
  }
  if (node.is_object()) {
    Json::Object members;
    for (const auto& member : node.items()) members.emplace_back(member.key(), FromDocument(member.value()));
    return members;
  }
  return {};
}

Document ToDocument(const Json& json) {
  if (json.IsFlag()) return json.Flag();
  if (json.IsInteger()) return json.Integer();
  if (json.IsNumber()) return json.Number();
  if (json.IsText()) return json.Text();
  if (json.IsNull()) return nullptr;
  Document node = json.IsArray() ? Document::array() : Document::object();
  for (const Json& item : json.Items()) node.push_back(ToDocument(item));
  for (const auto& [key, member] : json.Members()) node[key] = ToDocument(member);
  return node;
}

}  // namespace

Json Json::Parse(std::string_view text) {
  const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
    if (depth > kMaxDepth) throw JsonError("the JSON text is nested too deeply");
    return true;
  };
  try {
    return FromDocument(Document::parse(text, limitDepth));
  } catch (const Document::exception& error) {
    throw JsonError(error.what());
  }
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

std::string Json::Dump() const { return ToDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace); }

bool Json::Flag(bool fallback) const { return IsFlag() ? std::get<bool>(value) : fallback; }

int64_t Json::Integer(int64_t fallback) const {
  if (IsInteger()) return std::get<int64_t>(value);
  const double number = Number(NAN);
  return std::abs(number) < 0x1p63 ? static_cast<int64_t>(number) : fallback;
}

double Json::Number(double fallback) const {
  if (IsInteger()) return static_cast<double>(std::get<int64_t>(value));
  return IsNumber() ? std::get<double>(value) : fallback;
}

std::string Json::Text(std::string_view fallback) const {
  return IsText() ? std::get<std::string>(value) : std::string(fallback);
}

const Json::Array& Json::Items() const {
  static const Array kNone;
  return IsArray() ? std::get<Array>(value) : kNone;
}

const Json::Object& Json::Members() const {
  static const Object kNone;
  return IsObject() ? std::get<Object>(value) : kNone;
}

const Json& Json::operator[](std::string_view key) const {
  static const Json kNull;
  for (const auto& [name, member] : Members()) {
    if (name == key) return member;
  }
  return kNull;
}

Json& Json::Set(std::string_view key, Json member) {
  if (!IsObject()) value = Object{};
  Object& members = std::get<Object>(value);
  for (auto& [name, present] : members) {
    if (name != key) continue;
    present = std::move(member);
    return *this;
  }
  members.emplace_back(key, std::move(member));
  return *this;
}

bool Json::operator==(const Json& other) const { return value == other.value; }

}  // namespace platform

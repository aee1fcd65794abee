/*
 * Turns JSON text into Json values and back, and reads those values leniently. Parsing streams the
 * library's events into a Builder, which keeps pointers to the containers still open and puts each
 * value straight into its final place. Writing goes the other way through a library document,
 * built recursively. The readers share one rule: a value of the wrong type yields a fallback or a
 * shared empty value, so lookups can be chained without checks.
 */
#include "platform/json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Document = nlohmann::ordered_json;

// A value may lie within at most 64 open containers; a 65th may open, but anything inside it
// throws.
constexpr size_t kMaxDepth = 64;

Document ToDocument(const Json& json) {
  // Integers are tested before numbers because IsNumber() holds for both, and a double would lose
  // digits beyond 2^53.
  if (json.IsFlag()) return json.Flag();
  if (json.IsInteger()) return json.Integer();
  if (json.IsNumber()) return json.Number();
  if (json.IsText()) return json.Text();
  if (json.IsNull()) return nullptr;
  Document node = json.IsArray() ? Document::array() : Document::object();
  // At most one of these loops runs, since Items() and Members() are empty for any other type.
  for (const Json& item : json.Items()) node.push_back(ToDocument(item));
  for (const auto& [key, member] : json.Members()) node[key] = ToDocument(member);
  return node;
}

}  // namespace

/// Builds a value as the parser reads the text, without a document in between.
class Json::Builder {
 public:
  bool null() { return Put(Json()); }
  bool boolean(bool flag) { return Put(flag); }
  bool number_integer(int64_t number) { return Put(number); }
  bool number_unsigned(uint64_t number) {
    // 9223372036854775807 still fits an integer; one more becomes a double, which may round.
    return number > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? Put(static_cast<double>(number))
                                                                               : Put(static_cast<int64_t>(number));
  }
  bool number_float(double number, const std::string&) { return Put(number); }
  bool string(std::string& text) { return Put(std::move(text)); }
  bool binary(Document::binary_t&) { return Put(Json()); }

  bool start_object(size_t) { return Open(Json(Object{})); }
  bool key(std::string& name) {
    Deeper();
    Object& members = std::get<Object>(open.back()->value);
    // A later member of the same name replaces the earlier one where it stands.
    const auto present = std::ranges::find(members, name, &Object::value_type::first);
    // The pointer stays good because the member's value is placed before another key can grow the
    // vector. {"a":1,"b":2,"a":3} ends as a = 3, b = 2.
    slot = present != members.end() ? &present->second : &members.emplace_back(std::move(name), Json()).second;
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(size_t) { return Open(Json(Array{})); }
  bool end_array() { return Close(); }

  [[noreturn]] bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) {
    throw JsonError(error.what());
  }

  Json Take() { return std::move(root); }

 private:
  // Copying, comparing and destroying a value recurse, so a hostile text could otherwise exhaust the stack.
  void Deeper() const {
    if (open.size() > kMaxDepth) throw JsonError("the JSON text is nested too deeply");
  }

  /// Where the next value goes: the top, the member just named, or the end of the array being read.
  Json& Place() {
    if (open.empty()) return root;
    // Taking the slot also clears it, so that the items of an array that is itself a member go
    // into the array and not over the member.
    if (slot) return *std::exchange(slot, nullptr);
    return std::get<Array>(open.back()->value).emplace_back();
  }

  bool Put(Json value) {
    Deeper();
    Place() = std::move(value);
    return true;
  }

  bool Open(Json container) {
    Deeper();
    Json& placed = Place();
    placed = std::move(container);
    // Only the innermost open value grows, so those around it stay where they are.
    open.push_back(&placed);
    return true;
  }

  bool Close() {
    open.pop_back();
    return true;
  }

  Json root;
  std::vector<Json*> open;
  Json* slot = nullptr;
};

Json Json::Parse(std::string_view text) {
  Builder builder;
  try {
    // The result needs no check: each handler returns true or throws, and a syntax error arrives
    // as a JsonError through parse_error.
    Document::sax_parse(text, &builder);
  } catch (const Document::exception& error) {
    throw JsonError(error.what());
  }
  return builder.Take();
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
  // NAN stands for "not a number at all": it fails the comparison and so leads to the fallback.
  // The bound also keeps the cast defined: -2.9 gives -2, while 1e19 gives the fallback.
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
  // Static, because the caller gets a reference that must outlive this call.
  static const Array kNone;
  return IsArray() ? std::get<Array>(value) : kNone;
}

const Json::Object& Json::Members() const {
  static const Object kNone;
  return IsObject() ? std::get<Object>(value) : kNone;
}

// A linear search, where the first match wins. A missing key gives null, which can itself be
// indexed.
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

// Strict: members must come in the same order, and the integer 1 differs from the double 1.0.
bool Json::operator==(const Json& other) const { return value == other.value; }

}  // namespace platform

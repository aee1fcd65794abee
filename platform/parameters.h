// The named values that go with an event or a record to an outside client.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// Names keep the order in which they were first set; setting one again replaces its value in place.
template <class Value>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> initial) {
    for (const auto& [name, value] : initial) Set(name, value);
  }

  void Set(std::string_view name, Value value) { (*this)[name] = std::move(value); }
  Value& operator[](std::string_view name) {
    for (Entry& entry : entries) {
      if (entry.first == name) return entry.second;
    }
    return entries.emplace_back(name, Value{}).second;
  }

  /// Null when there is no such name.
  const Value* Find(std::string_view name) const {
    for (const Entry& entry : entries) {
      if (entry.first == name) return &entry.second;
    }
    return nullptr;
  }

  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }

  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> entries;
};

/// Default-made, it is the empty text. Narrower numbers widen.
using ParameterValue = std::variant<std::string, int64_t, double>;
using ParameterMap = OrderedMap<ParameterValue>;
using TextMap = OrderedMap<std::string>;

}  // namespace platform

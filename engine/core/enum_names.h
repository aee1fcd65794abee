// Names for the values of an enumeration, so that content can set it and logs can print it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// Write it after the enumeration (after its class, when nested), in the same namespace.
#define ENUM_NAMES(Type, ...)                                            \
  inline const ::engine::EnumTable& EnumTableOf(Type) {                  \
    using enum Type;                                                     \
    static const ::engine::EnumTable table(#__VA_ARGS__, {__VA_ARGS__}); \
    return table;                                                        \
  }

namespace engine {

struct EnumTable {
  template <class E>
  EnumTable(std::string_view commaSeparated, std::initializer_list<E> members) : names(Split(commaSeparated)) {
    for (E member : members) values.push_back(static_cast<int>(member));
  }

  /// The number itself, for a value without a name.
  std::string Name(int value) const;

  std::vector<std::string> names;
  std::vector<int> values;

 private:
  static std::vector<std::string> Split(std::string_view commaSeparated);
};

template <class E>
concept NamedEnum = requires(E value) {
  EnumTableOf(value);
};

template <NamedEnum E>
std::string NameOf(E value) {
  return EnumTableOf(value).Name(static_cast<int>(value));
}

}  // namespace engine

/*
 * Translates enumeration values to names through two lists matched by index.
 */
#include "engine/core/enum_names.h"

#include "engine/core/strings.h"

namespace engine {

std::string EnumTable::Name(int value) const {
  for (size_t i = 0; i < values.size(); ++i) {
    // When two members share a value, the one listed first gives the name.
    if (values[i] == value) return names[i];
  }
  return std::to_string(value);
}

std::vector<std::string> EnumTable::Split(std::string_view commaSeparated) {
  std::vector<std::string> names;
  for (const std::string& name : engine::Split(commaSeparated, ',')) names.emplace_back(Trim(name));
  return names;
}

}  // namespace engine

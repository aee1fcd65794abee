/*
 * Keeps components in a vector sorted by name, so that adding and finding can both use a binary
 * search.
 */
#include "engine/content/registry.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr auto kName = [](const auto& entry) -> std::string_view { return entry.first; };

}  // namespace

void Registry::Add(std::string name, const TypeInfo& type) {
  const auto place = std::ranges::lower_bound(components, name, {}, kName);
  if (place == components.end() || place->first != name) {
    // Inserting at the lower bound preserves the order that the searches rely on.
    components.emplace(place, std::move(name), &type);
  } else if (place->second != &type) {
    // TypeOf yields one TypeInfo per type, so registering the same type twice under a name changes
    // nothing; a different type throws.
    throw std::logic_error("Two components are registered as " + name);
  }
}

const TypeInfo* Registry::Find(std::string_view name) const {
  const auto place = std::ranges::lower_bound(components, name, {}, kName);
  return place != components.end() && place->first == name ? place->second : nullptr;
}

std::vector<std::string> Registry::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, type] : components) names.push_back(name);
  return names;
}

}  // namespace engine

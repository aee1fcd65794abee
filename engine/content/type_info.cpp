/*
 * Finds and replaces described fields and methods by name, with one linear search shared by both
 * kinds of entry.
 */
#include "engine/content/type_info.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace engine {
namespace {

template <class Entry>
const Entry* FindIn(const std::vector<Entry>& entries, std::string_view name) {
  const auto found = std::ranges::find(entries, name, &Entry::name);
  return found == entries.end() ? nullptr : &*found;
}

template <class Entry>
Entry& PutIn(std::vector<Entry>& entries, const Entry& entry) {
  const auto found = std::ranges::find(entries, entry.name, &Entry::name);
  // Replacing overwrites the whole entry in its old position: a field that a base made Required
  // and a subclass then lists as Optional ends with `required` false. A later addition can
  // invalidate the returned reference.
  return found == entries.end() ? entries.emplace_back(entry) : *found = entry;
}

}  // namespace

std::string TypeInfo::Name() const { return ShortTypeName(*type); }
const FieldInfo* TypeInfo::FindField(std::string_view name) const { return FindIn(fields, name); }
const MethodInfo* TypeInfo::FindMethod(std::string_view name) const { return FindIn(methods, name); }
FieldInfo& TypeInfo::Put(const FieldInfo& field) { return PutIn(fields, field); }
void TypeInfo::Put(const MethodInfo& method) { PutIn(methods, method); }

}  // namespace engine

// What the engine knows about a described type. Schema<T> writes it; the loader, Clone and calls by name read it.
#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/node.h"
#include "engine/scene/fwd.h"

namespace engine {

class Reader;
class Remap;

/// A pointer to a member with its type erased, so that describing a type instantiates very little.
class ErasedMember {
 public:
  ErasedMember() = default;
  template <class Pointer>
  explicit ErasedMember(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof bytes);
    std::memcpy(bytes, &pointer, sizeof pointer);
  }
  template <class Pointer>
  Pointer As() const {
    Pointer pointer;
    std::memcpy(&pointer, bytes, sizeof pointer);
    return pointer;
  }

 private:
  char bytes[2 * sizeof(void*)] = {};
};

// Below, `self` points to the Component base of a component, or to a plain record itself.

struct FieldInfo {
  std::string_view name;
  ErasedMember member;
  void* (*locate)(void* self, const ErasedMember& member);
  void (*read)(const Node& node, void* field, Reader& reader);
  void (*copy)(const void* from, void* to, const Remap& remap);
  int (*count)(const void* field);  ///< Null unless it is a list.
  bool required = false;
  int atLeast = 0;
  std::string_view parallelTo;  ///< A list that this one must be as long as.
};

struct MethodInfo {
  std::string_view name;
  ErasedMember member;
  void (*call)(void* self, const ErasedMember& member, const Argument& argument);
  Argument (*readArgument)(const Node& node, Reader& reader);  ///< Null when it takes none.
};

struct TypeInfo {
  const std::type_info* type = nullptr;
  Component* (*create)() = nullptr;  ///< Null for records and abstract components.
  int order = 0;

  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::vector<std::function<std::string(void* self)>> checks;
  std::vector<std::string_view> scenesLoaded;

  std::string Name() const;
  const FieldInfo* FindField(std::string_view name) const;
  const MethodInfo* FindMethod(std::string_view name) const;

  /// A later entry replaces one of the same name, so that a subclass can tighten or override its base.
  FieldInfo& Put(const FieldInfo& field);
  void Put(const MethodInfo& method);
};

}  // namespace engine

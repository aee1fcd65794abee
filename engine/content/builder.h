// Makes objects and components from expanded nodes, and resolves the names by which they refer to each other.
#pragma once

#include <map>

#include "engine/content/codec.h"
#include "engine/content/findings.h"

namespace engine {

class Builder final : public Reader {
 public:
  explicit Builder(Findings& findings) : findings(findings) {}

  /// A detached object whose children are `objects`.
  std::unique_ptr<Object> Build(const std::vector<Node>& objects);

  ObjectRef FindObject(const Node& node) override;
  std::vector<Node> Items(const Node& node) override;
  void ReadFields(const Node& node, const TypeInfo& type, void* self) override;
  void Mention(std::string_view kind, std::string_view name) override;

 private:
  struct Attached {
    Component* component;
    const Node* fields;
  };

  void CreateObject(const Node& node, Object& parent);
  void ReadKey(const Node& entry, Object& object);
  void ReadAnchor(const Node& entry, Object& object);
  void AttachComponent(const Node& entry, Object& object);
  void ReadComponent(const Attached& attached);
  void ReadEntries(const Node& node, const TypeInfo& type, void* self);
  void CheckRules(const Node& node, const TypeInfo& type, void* self);
  template <class T>
  T Read(const Node& node);

  Object* Step(const Node& node, Object* from, const std::string& segment);
  /// The closest object of that name: inside `scope`, or else inside ever wider ancestors of it.
  Object* Nearest(const Node& node, const std::string& name, const Object* scope, bool widen);

  Findings& findings;
  std::vector<Attached> components;
  std::vector<Object*> unsized;
  std::multimap<std::string, Object*> byName;
  Object* current = nullptr;
};

}  // namespace engine

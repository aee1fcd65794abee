// Turns what a scene file says into plain objects: templates are filled in and shorthands spelled out.
#pragma once

#include <map>

#include "engine/content/findings.h"

namespace engine {

class Expander {
 public:
  /// Far more than any real scene, whose largest (the menu) expands to 381, and few enough that a file whose templates
  /// multiply each other is refused in a moment and in a few megabytes.
  static constexpr size_t kMostObjects = 100'000;

  explicit Expander(Findings& findings) : findings(findings) {}

  /// One map per object, each with its expanded `children`.
  std::vector<Node> Expand(const Node& entries);

 private:
  using Arguments = std::map<std::string, Node, std::less<>>;

  void ExpandInto(const Node& entries, std::vector<Node>& out);
  void ExpandObject(const Node& entry, std::vector<Node>& out);
  void ExpandEntry(const Node& entry, std::vector<Node>& out);
  /// Only what the entry says itself, without its template.
  Node OwnKeys(const Node& entry);
  std::vector<Node> Instantiate(const Node& entry, const Node& use);
  const Node& FindTemplate(const Node& use);
  static Arguments Bind(const Node& definition, const Node& entry, const Node& use);
  static Node Substitute(const Node& node, const Arguments& arguments);
  void ApplyChanges(const Node& changes, std::vector<Node>& objects);

  Findings& findings;
  std::map<std::string, Node, std::less<>> localTemplates;
  int depth = 0;
  int level = 0;              ///< Of objects within objects, counting each object in a template's body too.
  const Node* top = nullptr;  ///< The entry of the file that is being expanded.
  size_t objects = 0;
  bool refused = false;  ///< The file expands to too many objects: the rest is not expanded.
};

}  // namespace engine

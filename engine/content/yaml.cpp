/*
 * Turns the parser's events into a tree of Nodes by way of a stack of open lists and maps. A start
 * event pushes a container; its end event pops it and hands it to Add, which stores it in the
 * container below or, when the stack is empty, as the root. Syntax errors from the parser and
 * faults found while building both leave ParseYaml as a ContentError.
 */
#include "engine/content/yaml.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <optional>
#include <sstream>

namespace engine {
namespace {

/// Far deeper than any scene or setting goes, and well short of the parser's own limit, which says only "bad file".
constexpr size_t kDeepestNesting = 100;

/// Builds Nodes straight from the parser's events, which is much quicker than going through its own tree.
class TreeBuilder final : public YAML::EventHandler {
 public:
  explicit TreeBuilder(std::string_view file) : root{.file = file, .line = 1}, file(file) {}

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { Add(Make(Node::Kind::Null, mark)); }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override {
    Make(Node::Kind::Null, mark).Fail("aliases are not supported; use a template");
  }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t, const std::string& value) override {
    Add(Make(Node::Kind::Scalar, mark).WithText(value));
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
    Begin(Make(Node::Kind::List, mark));
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
    Begin(Make(Node::Kind::Map, mark));
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

  Node root;

 private:
  struct Open {
    Node node;
    std::optional<Node> key;  ///< Of the entry whose value comes next.
  };

  // The parser counts lines from 0, content errors from 1.
  Node Make(Node::Kind kind, const YAML::Mark& mark) const {
    return {.kind = kind, .file = file, .line = mark.line + 1};
  }

  void Begin(Node node) {
    // The outermost container counts too: 100 may be open at once, and the 101st fails.
    if (open.size() == kDeepestNesting) node.Fail("nested too deeply");
    open.push_back({std::move(node)});
  }

  void Close() {
    Node node = std::move(open.back().node);
    // Pop before Add, which takes the top of the stack as the parent.
    open.pop_back();
    Add(std::move(node));
  }

  void Add(Node node) {
    if (open.empty()) {
      root = std::move(node);
      return;
    }
    Open& parent = open.back();
    // In a map, nodes arrive alternately as key and value; an empty `key` means that this one is a
    // key.
    if (parent.node.IsMap() && !parent.key) {
      if (!node.IsScalar()) node.Fail("a key must be a plain text");
      if (parent.node.Find(node.text)) node.Fail("the key '" + node.text + "' is repeated");
      parent.key = std::move(node);
      return;
    }
    if (parent.key) {
      node.key = std::move(parent.key->text);
      node.line = parent.key->line;
      parent.key.reset();
    }
    parent.node.items.push_back(std::move(node));
  }

  std::string_view file;
  std::vector<Open> open;
};

}  // namespace

Node ParseYaml(const std::string& text, std::string_view file) {
  std::istringstream stream(text);
  TreeBuilder builder(file);
  try {
    // Reads the first document only. A ContentError thrown by the builder is no YAML::Exception,
    // so it passes the catch below unchanged.
    YAML::Parser(stream).HandleNextDocument(builder);
  } catch (const YAML::Exception& error) {
    throw ContentError{std::string(file), error.mark.line + 1, error.msg};
  }
  return std::move(builder.root);
}

}  // namespace engine

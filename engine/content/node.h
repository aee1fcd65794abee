// A value from a content file that knows where it was written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Node {
  enum class Kind { Null, Scalar, List, Map };

  Kind kind = Kind::Null;
  std::string text;         ///< Of a scalar.
  std::string key;          ///< Of an entry of a map.
  std::vector<Node> items;  ///< Of a list, or the entries of a map in file order.
  std::string_view file;    ///< Relative to the content folder; owned by the app's Library.
  int line = 0;

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }
  /// `none` or nothing: an empty reference, list or event.
  bool IsNone() const { return IsNull() || (IsScalar() && text == "none"); }

  const Node* Find(std::string_view entry) const;
  Node* Find(std::string_view entry);

  /// A scalar that stands in the same place.
  Node WithText(std::string scalar) const;

  /// Throws a ContentError at this node.
  [[noreturn]] void Fail(std::string_view cause) const;
  /// Fails with "unknown <what> '<name>'" and the nearest valid name.
  [[noreturn]] void FailUnknown(std::string_view what, std::string_view name,
                                const std::vector<std::string>& valid) const;
};

/// Something wrong with the content.
struct ContentError {
  std::string file;
  int line = 0;
  std::string cause;

  /// "file:line: cause"
  std::string ToString() const;
  bool operator==(const ContentError&) const = default;
};

}  // namespace engine

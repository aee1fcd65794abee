/*
 * Looks up map entries and throws content errors that carry the file and line of the node they
 * concern.
 */
#include "engine/content/node.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/strings.h"

namespace engine {

const Node* Node::Find(std::string_view entry) const {
  if (!IsMap()) return nullptr;
  // The result points into `items`, so it dangles once that vector reallocates.
  for (const Node& item : items) {
    if (item.key == entry) return &item;
  }
  return nullptr;
}

Node* Node::Find(std::string_view entry) { return const_cast<Node*>(std::as_const(*this).Find(entry)); }

// Keeps the key, file and line but no `items`, so a later Fail on the new scalar still names the
// original place.
Node Node::WithText(std::string scalar) const { return {Kind::Scalar, std::move(scalar), key, {}, file, line}; }

void Node::Fail(std::string_view cause) const { throw ContentError{std::string(file), line, std::string(cause)}; }

void Node::FailUnknown(std::string_view what, std::string_view name, const std::vector<std::string>& valid) const {
  const std::string hint = valid.empty() ? "" : fmt::format("; did you mean '{}'?", Nearest(name, valid));
  Fail(fmt::format("unknown {} '{}'{}", what, name, hint));
}

std::string ContentError::ToString() const { return fmt::format("{}:{}: {}", file, line, cause); }

}  // namespace engine

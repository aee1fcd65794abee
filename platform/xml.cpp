/*
 * Parses text with pugixml and hands out its elements as small handles. Each handle shares a
 * Place, which ties a node to shared ownership of its document, so what Child and FindAll return
 * outlives the Xml it came from. Parse walks the whole tree once to check its depth, and the
 * recursive walks of Text and FindAll rely on that.
 */
#include "platform/xml.h"

#include <fmt/core.h>

#include <pugixml.hpp>
#include <sstream>

namespace platform {
namespace {

constexpr int kMaxDepth = 32;

/// Calls `visit` for `node` and everything inside it, in document order.
template <class Visit>
void Walk(pugi::xml_node node, const Visit& visit, int depth = 0) {
  // The starting node has depth 0, so 32 levels below it pass and the next one throws.
  if (depth > kMaxDepth) throw XmlError("The XML is nested too deeply");
  visit(node);
  for (const pugi::xml_node child : node.children()) Walk(child, visit, depth + 1);
}

}  // namespace

// The node merely points into the document, so the two have to travel together.
struct Xml::Place {
  std::shared_ptr<const pugi::xml_document> document;
  pugi::xml_node node;
};

Xml::Xml(const Place& place) : place(std::make_shared<Place>(place)) {}

Xml Xml::Parse(std::string_view text, Ampersands ampersands) {
  const unsigned options = pugi::parse_default & ~(ampersands == Ampersands::Literal ? pugi::parse_escapes : 0);
  const auto document = std::make_shared<pugi::xml_document>();
  const pugi::xml_parse_result result = document->load_buffer(text.data(), text.size(), options);
  if (!result) throw XmlError(fmt::format("Not XML: {} at byte {}", result.description(), result.offset));

  // A document that is too deep is refused here, so no later walk throws.
  Walk(document->document_element(), [](pugi::xml_node) {});
  return Xml({document, document->document_element()});
}

std::string_view Xml::Name() const { return place->node.name(); }

std::string Xml::Text() const {
  std::string text;
  // An element's own value is empty; the text comes from the text and CDATA nodes within it.
  Walk(place->node, [&](pugi::xml_node node) { text += node.value(); });
  return text;
}

std::string Xml::InnerMarkup() const {
  std::ostringstream markup;
  // The raw format adds no indents or line breaks of its own.
  for (const pugi::xml_node child : place->node.children()) child.print(markup, "", pugi::format_raw);
  return markup.str();
}

Xml Xml::Child(const std::string& name) const {
  const pugi::xml_node child = place->node.child(name.c_str());
  if (!child) throw XmlError(fmt::format("<{}> has no <{}>", Name(), name));
  return Xml({place->document, child});
}

std::vector<Xml> Xml::FindAll(std::string_view name) const {
  std::vector<Xml> found;
  Walk(place->node, [&](pugi::xml_node node) {
    if (node.name() == name) found.push_back(Xml({place->document, node}));
  });
  return found;
}

}  // namespace platform

/*
 * Parses an SVG file and turns faults in it into errors that name the file and line. The raw text
 * is kept beside the parsed document because LineAt counts its newlines to turn an element's
 * offset into a line, on which Where and Fail build.
 */
#include "tools/baker/svg_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "tools/baker/files.h"

namespace baker {
namespace {

void Collect(pugi::xml_node node, std::vector<pugi::xml_node>& elements) {
  if (node.type() != pugi::node_element) return;
  elements.push_back(node);
  for (const pugi::xml_node child : node) Collect(child, elements);
}

}  // namespace

std::vector<pugi::xml_node> ElementsOf(pugi::xml_node top) {
  std::vector<pugi::xml_node> elements;
  Collect(top, elements);
  return elements;
}

SvgFile::SvgFile(const std::filesystem::path& path) : name(path.string()), text(ReadFile(path)) {
  // load_buffer parses a copy, so `text` keeps the bytes that the offsets refer to.
  if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
    throw std::runtime_error(
        fmt::format("{}:{}: error: bad XML: {}", name, LineAt(result.offset), result.description()));
  }
  if (std::string_view(Root().name()) != "svg") Fail(Root(), "the root element must be <svg>");
  // The parser lets a repeated attribute pass; the renderer does not, and could not say where it is.
  for (const pugi::xml_node element : ElementsOf(Root())) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
      // Looking up by name finds the first attribute of that name, so a second one differs from
      // it.
      if (element.attribute(attribute.name()) != attribute) {
        Fail(element, fmt::format("bad XML: the attribute '{}' is given twice", attribute.name()));
      }
    }
  }
}

std::string SvgFile::Where(pugi::xml_node element) const { return fmt::format("{}:{}", name, LineOf(element)); }

void SvgFile::Fail(pugi::xml_node element, std::string_view cause) const {
  throw std::runtime_error(fmt::format("{}: error: {}", Where(element), cause));
}

int SvgFile::LineAt(std::ptrdiff_t offset) const {
  const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
  return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

}  // namespace baker

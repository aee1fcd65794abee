// A parsed SVG file that can say on which line each of its elements stands.
#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

class SvgFile {
 public:
  /// Throws if the file is not well-formed SVG.
  explicit SvgFile(const std::filesystem::path& path);

  pugi::xml_node Root() const { return document.document_element(); }
  int LineOf(pugi::xml_node element) const { return LineAt(element.offset_debug()); }

  /// "file:line"
  std::string Where(pugi::xml_node element) const;

  [[noreturn]] void Fail(pugi::xml_node element, std::string_view cause) const;

 private:
  int LineAt(std::ptrdiff_t offset) const;

  std::string name, text;
  pugi::xml_document document;
};

/// `top` and all elements below it, in document order.
std::vector<pugi::xml_node> ElementsOf(pugi::xml_node top);

}  // namespace baker

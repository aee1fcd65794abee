/*
 * Joins a sheet with its shared parts and styles, and writes out the markup for one sprite at a
 * time. The constructor first declares each file, which prefixes ids with their scope and records
 * in `targets` the definition that holds each, and then links, which rewrites references to those
 * ids and notes in `needs` and `styleNeeds` which definitions they lead to. Declaring must be
 * complete before linking starts, as a reference may point ahead or into another file. Markup then
 * follows the noted needs from a sprite.
 */
#include "tools/baker/sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "tools/baker/files.h"

namespace baker {
namespace {

const std::string kShared = "shared.", kPart = "part.", kSprite = "sprite.";

using Rename = std::function<std::string(const std::string&)>;

bool Is(pugi::xml_node element, std::string_view name) { return element.name() == name; }

/// The parts, sprites and style blocks of a file: the children of its root and of its <defs>.
std::vector<pugi::xml_node> DefinitionsOf(pugi::xml_node parent) {
  std::vector<pugi::xml_node> definitions;
  for (const pugi::xml_node child : parent) {
    if (Is(child, "defs")) {
      std::ranges::copy(DefinitionsOf(child), std::back_inserter(definitions));
    } else if (child.type() == pugi::node_element) {
      definitions.push_back(child);
    }
  }
  return definitions;
}

/// `text` with the id in every url(#id) renamed.
std::string RenameUrls(std::string text, const Rename& rename) {
  for (auto at = text.find("url("); at != std::string::npos; at = text.find("url(", at)) {
    // Skips quotes, spaces and the '#', so that url('#glow') and url(#glow) both yield `glow`.
    at = text.find_first_not_of("'\" #", at + 4);
    if (at == std::string::npos) break;
    const auto length = text.find_first_of("'\" )", at) - at;
    text.replace(at, length, rename(text.substr(at, length)));
  }
  return text;
}

/// Renames what the attributes of `element` refer to.
void RenameReferences(pugi::xml_node element, const Rename& rename) {
  for (pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view name = attribute.name();
    const std::string value = attribute.value();
    if (name == "href" || name == "xlink:href") {
      attribute.set_value(("#" + rename(value.substr(value.starts_with('#') ? 1 : 0))).c_str());
    } else if (value.find("url(") != std::string::npos) {
      attribute.set_value(RenameUrls(value, rename).c_str());
    }
  }
}

bool RefersTo(pugi::xml_node top, const std::string& id) {
  return std::ranges::any_of(ElementsOf(top), [href = "#" + id](pugi::xml_node element) {
    return element.attribute("href").value() == href || element.attribute("xlink:href").value() == href;
  });
}

}  // namespace

Sheet::Sheet(const std::filesystem::path& path) : file(path) {
  const std::filesystem::path folder = path.parent_path() / "shared";
  if (std::filesystem::is_directory(folder)) {
    // A directory is listed in no fixed order; the set sorts the paths, so ids are declared and
    // styles joined in the same order on each run.
    const std::set<std::filesystem::path> sorted(std::filesystem::directory_iterator(folder), {});
    for (const auto& entry : sorted) {
      // A list never moves its elements, so the nodes held in `targets` and `needs` stay valid as
      // more files are added.
      if (entry.extension() == ".svg") Declare(sharedFiles.emplace_back(entry), kShared);
    }
  }
  Declare(file, kPart);

  // The shared style comes first, so that of two equally specific rules the sheet's own, added
  // last, wins.
  if (std::filesystem::exists(folder / "style.css")) LoadSharedStyle(folder / "style.css");
  for (const SvgFile& shared : sharedFiles) Link(shared);
  Link(file);
}

void Sheet::Declare(const SvgFile& source, const std::string& scope) {
  for (pugi::xml_node definition : DefinitionsOf(source.Root())) {
    const bool isSprite = &source == &file && Is(definition, "symbol");
    if (isSprite) {
      const std::string name = definition.attribute("id").value();
      if (name.empty() || name.find_first_of(" \t/") != std::string::npos) {
        source.Fail(definition, "a sprite needs an id without spaces or slashes");
      }
      // The references are still bare here, as Link has yet to prefix them. A sprite `lamp` that
      // uses #lamp means a part, not itself.
      if (RefersTo(definition, name)) wrappers.insert(name);
      // As a group it sets up no viewport, so that another sprite can use it like any part.
      definition.set_name("g");
      sprites.push_back({name, definition});
    }
    for (const pugi::xml_node element : ElementsOf(definition)) {
      pugi::xml_attribute id = element.attribute("id");
      if (!id) continue;
      // Only the sprite's own id goes to the sprite scope; ids inside it are parts, so both may be
      // called `lamp`.
      const std::string scoped = (isSprite && element == definition ? kSprite : scope) + id.value();
      const auto [first, isNew] = targets.try_emplace(scoped, Target{definition, source.Where(element)});
      if (!isNew) source.Fail(element, fmt::format("duplicate id '{}' (first at {})", id.value(), first->second.where));
      id.set_value(scoped.c_str());
    }
  }
}

std::string Sheet::Resolve(const std::string& name, bool own) const {
  if (own && targets.contains(kPart + name)) return kPart + name;
  // A wrapper is passed over for every reference in the sheet, so its name leads to the shared
  // part and not round in a circle.
  if (own && targets.contains(kSprite + name) && !wrappers.contains(name)) return kSprite + name;
  return targets.contains(kShared + name) ? kShared + name : "";
}

void Sheet::Link(const SvgFile& source) {
  for (const pugi::xml_node definition : DefinitionsOf(source.Root())) {
    for (const pugi::xml_node element : ElementsOf(definition)) {
      // The style goes into every sprite's markup, so what it refers to is needed by all of them,
      // not by one definition.
      const bool isStyle = Is(element, "style");
      const Rename rename = [&](const std::string& name) {
        const std::string scoped = Resolve(name, &source == &file);
        if (scoped.empty()) source.Fail(element, fmt::format("nothing has the id '{}'", name));
        (isStyle ? styleNeeds : needs[definition]).insert(targets.at(scoped).definition);
        return scoped;
      };
      RenameReferences(element, rename);
      if (isStyle) style += RenameUrls(element.text().get(), rename);
    }
  }
}

void Sheet::LoadSharedStyle(const std::filesystem::path& path) {
  std::istringstream lines(ReadFile(path));
  int number = 0;
  // Captures `number` by reference, so an error names the line being read.
  const Rename rename = [&](const std::string& name) {
    const std::string scoped = Resolve(name, false);
    if (scoped.empty()) {
      throw std::runtime_error(fmt::format("{}:{}: error: nothing has the id '{}'", path.string(), number, name));
    }
    styleNeeds.insert(targets.at(scoped).definition);
    return scoped;
  };
  for (std::string line; std::getline(lines, line);) {
    ++number;
    style += RenameUrls(line, rename) + '\n';
  }
}

std::string Sheet::Markup(const Sprite& sprite) const {
  std::ostringstream out;
  out << "<style><![CDATA[" << style << "]]></style><defs>";
  std::set<pugi::xml_node> written;
  std::vector<pugi::xml_node> open(styleNeeds.begin(), styleNeeds.end());
  open.push_back(sprite.symbol);
  while (!open.empty()) {
    const pugi::xml_node definition = open.back();
    open.pop_back();
    // Two parts may share a third, or refer to each other; each definition is written once, which
    // also ends the walk.
    if (!written.insert(definition).second) continue;
    definition.print(out, "", pugi::format_raw);
    if (const auto found = needs.find(definition); found != needs.end()) {
      open.insert(open.end(), found->second.begin(), found->second.end());
    }
  }
  out << "</defs><use href=\"#" << kSprite << sprite.name << "\"/>";
  return out.str();
}

}  // namespace baker

// A sheet of sprites, linked with the shared parts and the shared style sheet.
#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/baker/svg_file.h"

namespace baker {

/// Ids live in three scopes: the shared parts, the sheet's parts and its sprites. Loading prefixes every id and every
/// reference with its scope, so that equal names in different scopes do not meet.
class Sheet {
 public:
  struct Sprite {
    std::string name;
    pugi::xml_node symbol;
  };

  /// Throws for bad XML, a duplicate id or a reference to nothing.
  explicit Sheet(const std::filesystem::path& path);

  const SvgFile& File() const { return file; }
  const std::vector<Sprite>& Sprites() const { return sprites; }

  /// The inside of an <svg> element that draws `sprite` in its own coordinates, with only the parts that it needs.
  std::string Markup(const Sprite& sprite) const;

 private:
  struct Target {
    pugi::xml_node definition;  ///< The outermost part or sprite that holds the id.
    std::string where;
  };

  void Declare(const SvgFile& source, const std::string& scope);
  void Link(const SvgFile& source);
  void LoadSharedStyle(const std::filesystem::path& path);

  /// The scoped id that `name` means in the sheet (`own`) or in a shared file; empty if there is none.
  std::string Resolve(const std::string& name, bool own) const;

  SvgFile file;
  std::list<SvgFile> sharedFiles;
  std::vector<Sprite> sprites;
  std::map<std::string, Target> targets;                     ///< By scoped id.
  std::map<pugi::xml_node, std::set<pugi::xml_node>> needs;  ///< What each definition refers to.
  std::set<std::string> wrappers;                            ///< Sprites that use a part of their own name.
  std::string style;
  std::set<pugi::xml_node> styleNeeds;
};

}  // namespace baker

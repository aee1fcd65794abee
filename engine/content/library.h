// The running app's content files and baked sprites: what there is, read once and kept.
#pragma once

#include <map>
#include <memory>
#include <set>

#include "engine/content/node.h"
#include "engine/core/run_state.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"

namespace engine {

class Library : public RunState<Library> {
 public:
  Library();

  /// Paths are relative to the content folder.
  bool Has(std::string_view path) const { return files.contains(path); }
  std::vector<std::string> Files(std::string_view folder, std::string_view extension) const;
  std::vector<std::string> Stems(std::string_view folder, std::string_view extension) const;
  static std::string Stem(std::string_view path);

  /// Adds or replaces a file, in memory only; an empty text hides it.
  void Put(const std::string& path, const std::string& text);

  /// Throws a ContentError when the file is not well-formed YAML.
  const Node& Parse(std::string_view path);

  const std::vector<SceneInfo>& Scenes();
  /// The files that a template's name can mean: one, unless it is unknown or ambiguous.
  std::vector<std::string> TemplateFiles(std::string_view name) const;

  /// Null when there is none.
  Sprite* FindSprite(std::string_view name);
  /// In the sheet's order; empty when there is no such sheet.
  const std::vector<std::unique_ptr<Sprite>>& Sheet(std::string_view sheet);
  std::vector<std::string> SheetNames() const;

 private:
  void AddFile(const std::string& path);

  std::set<std::string, std::less<>> files;
  std::map<std::string, std::string> texts;                        ///< Of the files that are in memory only.
  std::multimap<std::string, std::string, std::less<>> templates;  ///< From each name to its file.
  std::map<std::string, Node, std::less<>> parsed;
  std::vector<SceneInfo> scenes;
  std::map<std::string, std::vector<std::unique_ptr<Sprite>>, std::less<>> sheets;
};

}  // namespace engine

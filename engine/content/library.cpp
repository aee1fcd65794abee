/*
 * Lists the content folder once at construction, lays the overrides over that list, and reads
 * everything else on first request into caches. Put changes the list later and drops the parsed
 * tree and scene list it makes stale, so a reference from Parse must not be kept across a Put of
 * the same path. Text in memory takes precedence over the disk. Sprites are owned by their sheet's
 * cached list, and callers get plain pointers to them.
 */
#include "engine/content/library.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app.h"
#include "engine/content/yaml.h"
#include "engine/core/strings.h"
#include "engine/render/pictures.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemplates = "Templates/";
constexpr std::string_view kYaml = ".yaml";
constexpr std::string_view kSceneOrder = "Settings/SceneOrder.yaml";

// Each line of the atlas is one record. Sprites name their page by its index among the pages read
// so far, so a page has to come before its sprites.
std::vector<std::unique_ptr<Sprite>> ReadAtlas(const std::string& sheet) {
  const fs::path folder = App::Options().bakedFolder;
  std::string text;
  std::vector<std::shared_ptr<Texture>> pages;
  std::vector<std::unique_ptr<Sprite>> sprites;
  if (Files::Read((folder / (sheet + ".atlas")).string(), text, kMaxBakedIndexBytes)) return sprites;

  for (std::string_view rest = text; !rest.empty();) {
    // A last line without a line break gives npos, which the two min calls cut to what is left.
    const size_t end = std::min(rest.find('\n'), rest.size());
    Words record(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
    std::string_view kind, name;
    record >> kind >> name;
    if (kind == "page") {
      Texture& page = *pages.emplace_back(std::make_shared<Texture>());
      page.file = folder / name;
      std::string_view small;
      record >> page.size.x >> page.size.y;
      // The smaller picture is optional: its file is set only when the name and both sizes could
      // be read.
      if (record >> small >> page.smallSize.x >> page.smallSize.y) page.smallFile = folder / small;
    } else if (kind == "sprite") {
      auto sprite = std::make_unique<Sprite>();
      size_t page = 0;
      Vec2 corner, extent, trimCorner, trimExtent;
      Border& border = sprite->border;
      record >> page >> corner.x >> corner.y >> extent.x >> extent.y >> sprite->size.x >> sprite->size.y >>
          trimCorner.x >> trimCorner.y >> trimExtent.x >> trimExtent.y >> border.left >> border.top >> border.right >>
          border.bottom;
      // A damaged sprite is skipped and the remaining records are still read.
      if (!record || page >= pages.size()) {
        Log::Error("The atlas of sheet '{}' is damaged at sprite '{}'", sheet, name);
        continue;
      }
      sprite->name = fmt::format("{}/{}", sheet, name);
      sprite->texture = pages[page];
      if (trimExtent.x > 0) {
        // Page pixels per unit of the sprite's width: 200 pixels for a trimmed width of 100 give
        // 2. The page keeps the lowest density of its sprites, and 0 counts as not yet set. The
        // check above avoids dividing by zero.
        const float density = extent.x / trimExtent.x;
        float& least = pages[page]->density;
        least = least > 0 ? std::min(least, density) : density;
      }
      // Both rectangles are fractions: a corner at 256 on a page 1024 wide gives 0.25, and a trim
      // of 10 in a sprite 100 wide gives 0.1.
      sprite->uv = Rect::Between(corner / pages[page]->size, (corner + extent) / pages[page]->size);
      sprite->drawn = Rect::Between(trimCorner / sprite->size, (trimCorner + trimExtent) / sprite->size);
      sprites.push_back(std::move(sprite));
    }
  }
  return sprites;
}

}  // namespace

Library::Library() {
  const AppOptions& options = App::Options();
  // Appending an empty path ends the root with a separator, so cutting off root.size() characters
  // leaves 'Scenes/Menu.yaml' without a leading slash.
  const std::string root = fs::path(options.contentFolder) / "";
  std::error_code error;
  // With an error code the walk does not throw; a folder that cannot be opened simply yields no
  // files.
  for (fs::recursive_directory_iterator entry(root, error), end; entry != end; entry.increment(error)) {
    if (entry->is_regular_file(error)) AddFile(entry->path().string().substr(root.size()));
  }
  for (const auto& [path, text] : options.contentOverrides) Put(path, text);
}

void Library::AddFile(const std::string& path) {
  // A path that is already known stops here. Indexing it twice would make its template name look
  // ambiguous.
  if (!files.insert(path).second || !path.starts_with(kTemplates) || !path.ends_with(kYaml)) return;
  const std::string name = path.substr(kTemplates.size(), path.size() - kTemplates.size() - kYaml.size());
  templates.emplace(name, path);
  // 'Templates/kitchen/Bowl.yaml' is found as 'kitchen/Bowl' and as 'Bowl'. Directly under
  // Templates/ both names are equal and one entry is enough.
  if (name != Stem(path)) templates.emplace(Stem(path), path);
}

void Library::Put(const std::string& path, const std::string& text) {
  parsed.erase(path);
  scenes.clear();
  texts[path] = text;
  if (!text.empty()) return AddFile(path);
  files.erase(path);
  std::erase_if(templates, [&](const auto& entry) { return entry.second == path; });
}

std::vector<std::string> Library::Files(std::string_view folder, std::string_view extension) const {
  std::vector<std::string> found;
  // The set is sorted, so paths with a common beginning lie together and come out in order. An
  // empty folder matches every path.
  for (auto path = files.lower_bound(folder); path != files.end() && path->starts_with(folder); ++path) {
    if (path->ends_with(extension)) found.push_back(*path);
  }
  return found;
}

std::vector<std::string> Library::Stems(std::string_view folder, std::string_view extension) const {
  std::vector<std::string> stems = Files(folder, extension);
  for (std::string& path : stems) path = Stem(path);
  return stems;
}

std::string Library::Stem(std::string_view path) {
  // Without a slash, npos plus one is 0 and nothing is removed.
  path.remove_prefix(path.rfind('/') + 1);
  return std::string(path.substr(0, path.rfind('.')));
}

const Node& Library::Parse(std::string_view path) {
  if (const auto known = parsed.find(path); known != parsed.end()) return known->second;
  const auto file = files.find(path);
  if (file == files.end()) throw ContentError{std::string(path), 0, "there is no such file"};

  std::ostringstream text;
  if (const auto given = texts.find(*file); given != texts.end()) {
    text << given->second;
  } else if (std::ifstream stream(fs::path(App::Options().contentFolder) / path); stream) {
    text << stream.rdbuf();
  } else {
    throw ContentError{*file, 0, "the file cannot be read"};
  }
  // Parsing comes before the insertion, so a file that fails is not cached and is read again on
  // the next call.
  return parsed.emplace(*file, ParseYaml(text.str(), *file)).first->second;
}

const std::vector<SceneInfo>& Library::Scenes() {
  if (!scenes.empty()) return scenes;
  for (const std::string_view folder : {"Boot/", "Scenes/"}) {
    for (const std::string& path : Files(folder, kYaml)) scenes.push_back({Stem(path), path});
  }
  // A scene that was put in memory stands in for a file of the same name, wherever that lies.
  std::erase_if(scenes, [&](const SceneInfo& scene) {
    const auto standsIn = [&](const auto& put) {
      // A hidden file still has its empty text in 'texts', so Has is needed to keep it from
      // displacing a scene.
      return Has(put.first) && put.first == "Scenes/" + scene.name + ".yaml";
    };
    return !texts.contains(scene.path) && std::ranges::any_of(texts, standsIn);
  });

  Guarded([&] {
    if (!Has(kSceneOrder)) return;
    auto next = scenes.begin();
    for (const Node& name : Parse(kSceneOrder).items) {
      // The search starts after the scenes already placed, so a name listed twice fails the second
      // time.
      const auto scene = std::ranges::find(next, scenes.end(), name.text, &SceneInfo::name);
      if (scene == scenes.end()) name.FailUnknown("scene", name.text, Stems("", kYaml));
      // Moves the scene forward and keeps the others in order: A B C D with the order D, B becomes
      // D A B C and then D B A C.
      std::rotate(next++, scene, scene + 1);
    }
  });
  // Numbered last, so that each index is the scene's final position.
  for (int index = 0; SceneInfo & scene : scenes) scene.index = index++;
  return scenes;
}

std::vector<std::string> Library::TemplateFiles(std::string_view name) const {
  std::vector<std::string> found;
  for (auto [entry, end] = templates.equal_range(name); entry != end; ++entry) found.push_back(entry->second);
  return found;
}

Sprite* Library::FindSprite(std::string_view name) {
  // The sheet is the part before the first slash, and stored names include it, so whole names are
  // compared.
  for (const auto& sprite : Sheet(name.substr(0, name.find('/')))) {
    if (sprite->name != name) continue;
    PictureDevice::ExpectPage(*sprite->texture);
    return sprite.get();
  }
  return nullptr;
}

const std::vector<std::unique_ptr<Sprite>>& Library::Sheet(std::string_view sheet) {
  if (const auto known = sheets.find(sheet); known != sheets.end()) return known->second;
  // The empty list of a missing sheet is kept as well, so its atlas is not looked for again.
  return sheets.emplace(sheet, ReadAtlas(std::string(sheet))).first->second;
}

std::vector<std::string> Library::SheetNames() const {
  std::vector<std::string> names;
  for (const std::string& path : Files("Art/", ".svg")) {
    // One slash means directly in Art/; pictures in deeper folders are not sheets.
    if (std::ranges::count(path, '/') == 1) names.push_back(Stem(path));
  }
  return names;
}

}  // namespace engine

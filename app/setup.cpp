#include "app/setup.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/strings.h"
#include "engine/scene/screen.h"

namespace app {

namespace fs = std::filesystem;

engine::AppOptions FindContent() {
  const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path installed = programs.parent_path() / "share/simmora";
  for (const fs::path& root : {programs, installed}) {
    if (!fs::is_directory(root / "content") || !fs::is_directory(root / "baked")) continue;
    return {.contentFolder = fs::canonical(root / "content"), .bakedFolder = root / "baked"};
  }
  throw std::runtime_error("Cannot find content/ and baked/ in " + programs.string() + " or " + installed.string());
}

std::string DefaultDataFolder() {
  constexpr std::string_view kName = "com.kestrova.simmora";
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data == '/') return fs::path(data) / kName;
  const char* home = std::getenv("HOME");
  return home && *home ? fs::path(home) / ".local/share" / kName : fs::path();
}

const char* const kSizeRule = "expected WxH, from 320x180 (a quarter of the stage) to 8192x8192";

std::optional<engine::Vec2> ParseSize(std::string_view text) {
  const std::vector<std::string> sides = engine::Split(text, 'x');
  if (sides.size() != 2) return {};
  const int width = engine::ParseInt(sides[0]).value_or(0), height = engine::ParseInt(sides[1]).value_or(0);
  // Smaller than a quarter of the stage, its pictures and buttons are too few pixels to see and to hit.
  const engine::Vec2 size(width, height);
  if (size.x < engine::kStageSize.x / 4 || size.y < engine::kStageSize.y / 4 || std::max(width, height) > 8192)
    return {};
  return size;
}

std::map<std::string, platform::local::AdMode> AdModes() {
  using platform::local::AdMode;
  const engine::EnumTable& table = EnumTableOf(AdMode{});
  std::map<std::string, AdMode> modes;
  for (size_t i = 0; i < table.names.size(); ++i) modes[engine::ToLower(table.names[i])] = AdMode{table.values[i]};
  return modes;
}

}  // namespace app

#include "app/setup.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "engine/core/strings.h"
#include "engine/scene/screen.h"

namespace app {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kId = "com.kestrova.simmora";

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace

engine::AppOptions FindContent() {
  const fs::path programs = ProgramFolder();
  const fs::path installed = programs.parent_path() / "share/simmora";
  for (const fs::path& root : {programs, installed}) {
    if (!fs::is_directory(root / "content") || !fs::is_directory(root / "baked")) continue;
    return {.contentFolder = fs::canonical(root / "content"), .bakedFolder = root / "baked"};
  }
  throw std::runtime_error("Cannot find content/ and baked/ in " + programs.string() + " or " + installed.string());
}

std::string FindIcon() {
  // A task switcher's size. The build draws the icons into icons/, and the install puts them into the icon theme.
  const std::string png = std::string(kId) + ".png";
  const fs::path programs = ProgramFolder(), built = programs / "icons/128x128" / png;
  return fs::exists(built) ? built : programs.parent_path() / "share/icons/hicolor/128x128/apps" / png;
}

std::string BuildFolder() {
  const fs::path programs = ProgramFolder();
  return fs::exists(programs / "CMakeCache.txt") ? programs.string() : std::string();
}

std::string ShellQuoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string DefaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data == '/') return fs::path(data) / kId;
  const char* home = std::getenv("HOME");
  return home && *home ? fs::path(home) / ".local/share" / kId : fs::path();
}

const char* const kSizeRule =
    "expected WxH, from 320x180 (a quarter of the stage) to 8192x8192, and from 4:3 to 21:9 in shape";

std::optional<engine::Vec2> ParseSize(std::string_view text) {
  const std::vector<std::string> sides = engine::Split(text, 'x');
  if (sides.size() != 2) return {};
  const int width = engine::ParseInt(sides[0]).value_or(0), height = engine::ParseInt(sides[1]).value_or(0);
  // Smaller than a quarter of the stage, its pictures and buttons are too few pixels to see and to hit.
  const engine::Vec2 size(width, height);
  if (size.x < engine::kStageSize.x / 4 || size.y < engine::kStageSize.y / 4 || std::max(width, height) > 8192)
    return {};
  // The rooms are drawn for these shapes. Beyond them the whole stage still shows, in a band with plain colour around.
  if (int64_t{width} * 3 < int64_t{height} * 4 || int64_t{width} * 9 > int64_t{height} * 21) return {};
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

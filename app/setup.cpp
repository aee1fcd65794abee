#include "app/setup.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/strings.h"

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

std::string DefaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data == '/') return fs::path(data) / kId;
  const char* home = std::getenv("HOME");
  return home && *home ? fs::path(home) / ".local/share" / kId : fs::path();
}

std::optional<engine::Vec2> ParseSize(std::string_view text) {
  const std::vector<std::string> sides = engine::Split(text, 'x');
  if (sides.size() != 2) return {};
  const int width = engine::ParseInt(sides[0]).value_or(0), height = engine::ParseInt(sides[1]).value_or(0);
  if (std::min(width, height) < 64 || std::max(width, height) > 8192) return {};
  return engine::Vec2(width, height);
}

std::map<std::string, platform::local::AdMode> AdModes() {
  using platform::local::AdMode;
  const engine::EnumTable& table = EnumTableOf(AdMode{});
  std::map<std::string, AdMode> modes;
  for (size_t i = 0; i < table.names.size(); ++i) modes[engine::ToLower(table.names[i])] = AdMode{table.values[i]};
  return modes;
}

}  // namespace app

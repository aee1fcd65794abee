/*
 * Draws a scene, or a grid of labelled pictures, into a file through a Screenshot. For a sheet,
 * ShootSheet turns the sprites into cells and chooses the number of columns; SaveGrid then fits
 * the screen to the grid and has DrawCell place each picture. Both Shoot functions take their own
 * copy of the game, so changed options do not reach the caller.
 */
#include "tools/tool/pictures.h"

#include "engine/content/library.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "host/headless_host.h"
#include "host/screenshot.h"
#include "tools/tool/catalogue.h"

namespace tool {
namespace {

constexpr float kPageWidth = 1920, kGap = 8, kLabelHeight = 28;
/// Neither white nor dark, so that both outlines and white things show.
constexpr Color kMat = Color::Hex(0xC9DCD6);
constexpr Color kInk = Color::Hex(0x3A221B);

ObjectRef Place(const ObjectRef& parent, Vec2 centre, Vec2 size) {
  ObjectRef object = Object::Create("", parent);
  object->SetAnchoredPosition(centre);
  object->SetSize(size);
  return object;
}

void DrawCell(const Cell& cell, const ObjectRef& page, Vec2 centre, Vec2 room) {
  Place(page, centre, room)->Add<engine::Image>()->color = kMat;
  const Vec2 size = cell.picture->size;
  // Shrinks to fit but never enlarges: in a room of 200 x 150, a 400 x 100 picture gets 0.5 and a
  // 50 x 50 one stays at 1.
  const float scale = std::min({1.F, room.x / size.x, room.y / size.y});
  const ObjectRef picture = Place(page, centre, size);
  picture->SetLocalScale(scale);
  picture->Add<engine::Image>()->sprite = cell.picture;

  // With y growing upward, this stands above the picture, in the strip that SaveGrid leaves there.
  const auto label =
      Place(page, centre + Vec2{0, (room.y + kLabelHeight) / 2}, {room.x, kLabelHeight})->Add<engine::Text>();
  label->text = cell.label;
  label->color = kInk;
  label->size = 21;
  label->wrap = false;
  label->shrinkToFit = true;
}

}  // namespace

std::vector<std::string> ShootScene(Game game, const std::string& scene, double seconds, const std::string& file) {
  std::vector<std::string> faults;
  game.options.logSink = [&](const engine::LogEntry& entry) {
    if (IsFault(entry)) faults.push_back(entry.message);
  };
  const ScratchFolder data(game.options.dataFolder);
  host::Screenshot camera;
  {
    // The block closes the host before the return, so that faults logged on its way out are still
    // collected.
    host::HeadlessHost host(game.registry, game.options);
    RequireKnown("scene", scene, SceneNames());
    if (host.App().Start(scene)) {
      host.Step();
      host.Run(seconds);
      camera.Save(file);
    }
  }
  return faults;
}

void ShootSheet(Game game, const std::string& sheet, const std::string& file) {
  const ScratchFolder data(game.options.dataFolder);
  host::Screenshot camera;
  engine::App app(game.registry, game.options);
  RequireKnown("sheet", sheet, engine::Library::Get().SheetNames());

  std::vector<Cell> cells;
  for (const auto& sprite : engine::Library::Get().Sheet(sheet)) {
    const std::string name = sprite->name.substr(sheet.size() + 1);
    cells.push_back({sprite.get(), fmt::format("{}  {:g}x{:g}", name, sprite->size.x, sprite->size.y)});
  }
  if (cells.empty()) throw std::runtime_error(fmt::format("The sheet '{}' has no baked sprites", sheet));
  // Close to a square: 30 sprites give 6 columns, while 100 would give 10 and are held to 9.
  const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(cells.size()))), 4, 9);
  const float width = CellWidth(columns);
  SaveGrid(app, camera, cells, columns, {width, std::floor(width * 0.75F)}, file);
}

// For 4 columns, 1912 / 4 - 8 = 470, and 4 * 478 + 8 is 1920 again. Rounding down can cost a few
// pixels: 6 columns make 1916.
float CellWidth(int columns) { return std::floor((kPageWidth - kGap) / columns - kGap); }

void SaveGrid(engine::App& app, host::Screenshot& camera, const std::vector<Cell>& cells, int columns, Vec2 room,
              const std::string& file) {
  const int rows = (std::ssize(cells) + columns - 1) / columns;
  const Vec2 pitch = room + Vec2{kGap, kGap + kLabelHeight};
  const Vec2 size = pitch * Vec2(columns, rows) + kGap;
  app.SetScreen({.size = size});
  const ObjectRef page = Object::Create("Page");
  // Makes one unit of the page one pixel. The ratio has to be read after SetScreen, which may
  // change it.
  page->SetLocalScale(1 / engine::Screen::PixelsPerStageUnit());

  for (int i = 0; i < std::ssize(cells); ++i) {
    // The cell's lower right corner less half a room. With a room of 470 x 352 the first centre is
    // at 243, 212, which leaves 8 on the left and 36 above, for the gap and the label.
    const Vec2 fromTopLeft = pitch * Vec2(i % columns + 1, i / columns + 1) - room / 2.F;
    if (cells[i].picture) DrawCell(cells[i], page, (fromTopLeft - size / 2.F) * Vec2{1, -1}, room);
  }
  camera.Save(file);
}

}  // namespace tool

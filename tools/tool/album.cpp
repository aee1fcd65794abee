#include "tools/tool/album.h"

#include <algorithm>

#include "platform/local/ads/local_ads.h"
#include "tools/tool/pictures.h"

namespace tool {
namespace {

enum Moment { kStart, kMiddle, kEnd };
constexpr const char* kMomentNames[] = {"start", "middle", "end"};

/// By then a cover has lifted and things have sprung in.
constexpr double kStartSeconds = 1.2;
constexpr size_t kMostMiddles = 12;

}  // namespace

void Album::AfterFrame() {
  if (CatchUp() && open->pictures[kStart].rgba.empty() && trial.Seconds() >= opened + kStartSeconds) {
    open->pictures[kStart] = camera.Take();
  }
}

void Album::AtMoment(bool beforeGesture) {
  if (!CatchUp()) return;
  if (beforeGesture) {
    open->pictures[kEnd] = camera.Take();
  } else if (moments++ % stride == 0) {
    middles.push_back(camera.Take());
    if (middles.size() < kMostMiddles) return;
    for (size_t i = 1; i < kMostMiddles / 2; ++i) middles[i] = std::move(middles[2 * i]);
    middles.resize(kMostMiddles / 2);
    stride *= 2;
  }
}

/// Turns the page when the scene has changed. True when the screen shows a scene to keep.
bool Album::CatchUp() {
  if (std::exchange(visit, trial.Visits()) != trial.Visits()) {
    ClosePage();
    opened = trial.Seconds();
    if (std::ranges::count(wanted, Scenes::Active().name) > 0) open = Page{Scenes::Active().name};
  }
  return open && platform::local::LocalAds::ShowingFullScreen() == 0;
}

void Album::ClosePage() {
  if (!open) return;
  auto& pictures = open->pictures;
  pictures[kMiddle] = middles.empty() ? pictures[kStart] : std::move(middles[(middles.size() - 1) / 2]);
  if (pictures[kEnd].rgba.empty()) pictures[kEnd] = pictures[kMiddle];

  // A hub is seen several times, and ends as it was left last.
  const auto earlier = std::ranges::find(pages, open->scene, &Page::scene);
  if (earlier == pages.end()) {
    pages.push_back(std::move(*open));
  } else if (!pictures[kEnd].rgba.empty()) {
    earlier->pictures[kEnd] = std::move(pictures[kEnd]);
  }
  open.reset();
  middles.clear();
  moments = 0;
  stride = 1;
}

void Album::Save(Game game, const std::string& folder, const std::string& name) {
  ClosePage();
  if (pages.empty()) return;
  const Vec2 screen = game.options.screen.size;
  const ScratchFolder data(game.options.dataFolder);
  engine::App app(game.registry, game.options);

  std::vector<std::unique_ptr<engine::Sprite>> sprites;
  std::vector<Cell> cells;
  for (Page& page : pages) {
    for (const Moment moment : {kStart, kMiddle, kEnd}) {
      engine::Pixels& picture = page.pictures[moment];
      Cell& cell = cells.emplace_back(Cell{{}, fmt::format("{}  {}", page.scene, kMomentNames[moment])});
      if (picture.rgba.empty()) continue;
      host::SavePng(picture, fmt::format("{}/{}/{}-{}.png", folder, name, page.scene, kMomentNames[moment]));
      cell.picture = sprites.emplace_back(engine::Sprite::FromPixels(cell.label, std::move(picture))).get();
    }
  }
  // A long recipe has two scenes in a row, so that the whole can still be seen at once.
  const int columns = pages.size() > 7 ? 6 : 3;
  const float width = CellWidth(columns);
  SaveGrid(app, camera, cells, columns, {width, std::floor(width * screen.y / screen.x)},
           fmt::format("{}/{}.png", folder, name));
}

}  // namespace tool

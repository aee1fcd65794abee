// The parts of the bench that each need a fresh process: how soon a window shows its first frame, and how much memory
// the game takes over tours of all recipes.

#include <fmt/format.h>

#include <cstdlib>
#include <iostream>

#include "app/log_file.h"
#include "engine/prelude.h"
#include "engine/render/draw_list.h"
#include "host/pictures.h"
#include "host/renderer.h"
#include "host/window_host.h"
#include "tools/tool/autoplay.h"
#include "tools/tool/bench.h"
#include "tools/tool/bench_device.h"
#include "tools/tool/bench_outbox.h"
#include "tools/tool/catalogue.h"

namespace tool {
namespace {

constexpr int kTours = 3;
/// The tours draw one frame in this many: drawing each would take most of the bench's time, and the textures that
/// they need are the same.
constexpr int kStepsPerDrawing = 6;

double Now() { return std::chrono::duration<double, std::milli>(BenchClock::now().time_since_epoch()).count(); }

/// A window and a renderer with nothing of the game, as a bare SDL program opens them. With `textured`, its first
/// frame also draws a triangle from a texture and one in plain colour, as every frame of the game does: a driver that
/// draws on the processor builds its code for those on first use.
void ShowBareWindow(bool textured) {
  const host::Subsystem video(SDL_INIT_VIDEO);
  if (!video) host::ThrowSdlError("Cannot start the video");
  const host::Owned<SDL_Window> window(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                        OffscreenVideo::kWidth, OffscreenVideo::kHeight,
                                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) host::ThrowSdlError("Cannot open a window");
  const host::Owned<SDL_Renderer> renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) host::ThrowSdlError("Cannot draw");
  RequireHardwareRenderer(renderer.get());
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
  SDL_RenderClear(renderer.get());
  host::Owned<SDL_Texture> texture;
  if (textured) {
    texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 2, 2));
    const Uint32 pixels[4] = {0xFF0000FF, 0x8000FF00, 0x00000000, 0xFFFFFFFF};
    SDL_UpdateTexture(texture.get(), nullptr, pixels, 8);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    const SDL_Vertex corners[3] = {{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                                   {{640, 0}, {255, 255, 255, 255}, {1, 0}},
                                   {{0, 360}, {255, 255, 255, 200}, {0, 1}}};
    SDL_RenderGeometry(renderer.get(), texture.get(), corners, 3, nullptr, 0);
    SDL_RenderGeometry(renderer.get(), nullptr, corners, 3, nullptr, 0);
  }
  SDL_RenderPresent(renderer.get());
  FinishDrawing();
  std::cout << fmt::format("shown={:.3f} peak={}\n", Now(), ReadMemoryUse().peak);
}

/// The game as a player starts it, up to its first frame.
void ShowGame(Game game) {
  const ScratchFolder data(game.options.dataFolder);
  game.options.syncFiles = true;
  game.options.logSink = app::LogFile(game.options.dataFolder);
  host::WindowHost host({"Simmora in the Kitchen"}, game.registry, game.options);
  if (!host.App().Start(Scenes::All().at(0).name)) throw std::runtime_error("The first scene did not load");
  host.Run(1);
  FinishDrawing();
  std::cout << fmt::format("shown={:.3f} peak={}\n", Now(), ReadMemoryUse().peak);
}

/// Has the child play every recipe, kTours times over, drawing as it goes, and reads the memory after each tour.
void TourAllRecipes(Game game, BenchLength length) {
  const OffscreenVideo video;
  const host::Owned<SDL_Window> window = video.OpenWindow();
  host::Renderer renderer(*window, false);
  game.options.pictures = std::make_shared<host::Pictures>(&renderer);
  const std::vector<std::string> recipes = [&] {
    Game listing = game;
    const ScratchFolder data(listing.options.dataFolder);
    const engine::App app(listing.registry, listing.options);
    std::vector<std::string> all = RecipeIds();
    if (!length.AllRecipes()) all.resize(1);
    return all;
  }();

  engine::DrawList list;
  int64_t steps = 0, failures = 0;
  const AutoplayOptions options{.afterFrame = [&] {
    if (++steps % kStepsPerDrawing != 0) return;
    engine::DrawStage(list);
    renderer.Present(list);
    // Offscreen, a presented frame is never done by itself, and the driver keeps every texture that it drew.
    FinishDrawing();
  }};
  std::string line;
  for (int tour = 1; tour <= kTours; ++tour) {
    for (const std::string& recipe : recipes) {
      const Verdict verdict = Autoplay(game, recipe, options);
      if (!verdict.failure.empty()) {
        std::cerr << fmt::format("{}: {} in {}\n", recipe, verdict.failure, verdict.scene);
        ++failures;
      }
    }
    line += fmt::format(" heap{}={} resident{}={}", tour, HeapInUse(), tour, ReadMemoryUse().resident);
  }
  std::cout << fmt::format("peak={} failures={} frames={}{}\n", ReadMemoryUse().peak, failures, steps, line);
}

/// The outbox's figures alone, at both sizes.
void DrainBacklogs(const Game& game, BenchLength length) {
  for (const int records : {2'000, 20'000}) {
    const OutboxCosts costs = MeasureOutbox(game, records, length.quick ? 2 : 120);
    std::cout << fmt::format(
        "records={} first={:.2f} opened={:.1f} sent={} added={} seconds={:.2f} frames={} median={:.3f} longest={:.1f} "
        "add={:.3f}\n",
        costs.records, costs.firstReportMs, costs.openedMs, costs.sent, costs.added, costs.seconds, costs.frames,
        costs.medianFrameMs, costs.longestFrameMs, costs.medianAddMs);
  }
}

}  // namespace

void BenchProbe(const Game& game, const std::string& probe, BenchLength length) {
  if (probe == "window") return ShowBareWindow(false);
  if (probe == "drawing-window") return ShowBareWindow(true);
  if (probe == "start") return ShowGame(game);
  if (probe == "tours") return TourAllRecipes(game, length);
  if (probe == "outbox") return DrainBacklogs(game, length);
  throw BadArgument(fmt::format("There is no probe '{}'", probe));
}

}  // namespace tool

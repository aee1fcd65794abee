/*
 * Measures the game and prints a table in which each figure stands beside its goal and, where
 * there is one, a floor. MeasureDrawing runs first: it tours the scenes in an offscreen window,
 * picks the one with the most triangles and times its frames against a BareLoop that draws the
 * same list. Update times come from headless hosts without a renderer, start times and memory from
 * probes in processes of their own. Bench runs these one after another and gives each result to
 * Row, which prints it at once.
 */
#include "tools/tool/bench.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <thread>

#include "engine/animation/tween.h"
#include "engine/content/library.h"
#include "engine/core/random.h"
#include "engine/prelude.h"
#include "engine/render/draw_list.h"
#include "engine/ui/image.h"
#include "host/headless_host.h"
#include "host/pictures.h"
#include "host/renderer.h"
#include "tools/tool/bench_device.h"
#include "tools/tool/bench_outbox.h"

namespace tool {
namespace {

constexpr std::string_view kFieldScene = "BenchField";
constexpr std::string_view kPhotoScene = "Pancakes4";
constexpr const char* kMoverSprite = "pantry/flour-heap";
constexpr double kMegabyte = 1 << 20;

int Triangles(const engine::DrawList& list) { return static_cast<int>(list.indices.size() / 3); }
int DrawCalls(const engine::DrawList& list) {
  return static_cast<int>(std::ranges::count_if(list.batches, [](const engine::Batch& b) { return b.indexCount > 0; }));
}

/// The same triangles as a frame of the game, drawn again and again with SDL alone: no engine, no host.
class BareLoop {
 public:
  // Copies the draw list and uploads its textures here, so that Frame repeats the same work
  // however the game goes on and its times include no uploads.
  BareLoop(SDL_Window& window, const engine::DrawList& frame) : list(frame) {
    renderer.reset(SDL_CreateRenderer(&window, -1, 0));
    if (!renderer) host::ThrowSdlError("Cannot draw");
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    // SDL_RenderGeometryRaw refuses texture coordinates outside 0 to 1, so a u of 1.0001 is drawn
    // as 1.
    for (const engine::Vertex& vertex : list.vertices) {
      uvs.push_back({std::clamp(vertex.u, 0.F, 1.F), std::clamp(vertex.v, 0.F, 1.F)});
    }
    // One entry for each batch, null for a batch without a texture, so that Frame can use the same
    // index for both lists.
    for (const engine::Batch& batch : list.batches) textures.push_back(Upload(batch.texture));
  }

  std::string Driver() const { return RequireHardwareRenderer(renderer.get()); }

  void Frame() {
    SDL_SetRenderDrawColor(renderer.get(), 128, 128, 128, 255);
    SDL_RenderClear(renderer.get());
    const engine::Vertex& first = list.vertices.front();
    for (size_t i = 0; i < list.batches.size(); ++i) {
      const engine::Batch& batch = list.batches[i];
      if (batch.indexCount == 0) continue;
      // The indices count from the start of the whole vertex list, so each batch passes all
      // vertices and only its own stretch of indices. Positions and colours are read out of the
      // engine's vertices with the vertex size as the stride; the texture coordinates come from
      // the clamped copy.
      SDL_RenderGeometryRaw(renderer.get(), textures[i].get(), &first.x, sizeof first,
                            reinterpret_cast<const SDL_Color*>(&first.r), sizeof first, &uvs.front().x,
                            sizeof(SDL_FPoint), static_cast<int>(list.vertices.size()), &list.indices[batch.firstIndex],
                            batch.indexCount, sizeof(int));
    }
    SDL_RenderPresent(renderer.get());
    FinishDrawing();
  }

 private:
  /// The same pixels as the game's renderer uploads, so that both sample alike.
  std::shared_ptr<SDL_Texture> Upload(const engine::Texture* texture) {
    if (!texture) return {};
    const auto known = uploaded.find(texture);
    if (known != uploaded.end()) return known->second;
    const host::PagePixels surface = host::ReadTexture(*texture, kPixelsPerStageUnit);
    if (!surface) host::ThrowSdlError("Cannot read a texture");
    std::shared_ptr<SDL_Texture> made(SDL_CreateTextureFromSurface(renderer.get(), surface.get()), SDL_DestroyTexture);
    SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_BLEND);
    return uploaded[texture] = made;
  }

  static constexpr float kPixelsPerStageUnit = OffscreenVideo::kWidth / engine::kStageSize.x;

  engine::DrawList list;
  // Declared before the textures, so that it is destroyed after them: an SDL texture must not
  // outlive its renderer.
  host::Owned<SDL_Renderer> renderer;
  std::vector<SDL_FPoint> uvs;
  std::vector<std::shared_ptr<SDL_Texture>> textures;  ///< By batch.
  std::map<const engine::Texture*, std::shared_ptr<SDL_Texture>> uploaded;
};

/// The game on the headless host, drawn by the host's renderer into an offscreen window.
class DrawnGame {
 public:
  DrawnGame(const OffscreenVideo& video, Game game)
      : window(video.OpenWindow()), renderer(*window, false), options(Equip(std::move(game.options))) {
    host.emplace(std::move(game.registry), options);
  }

  engine::App& App() { return host->App(); }

  /// One step and one drawn frame; the engine's share of the time is added to `engineMs`.
  void Frame(double* engineMs = nullptr) {
    const BenchClock::time_point start = BenchClock::now();
    host->Step();
    engine::DrawStage(list);
    // Taken before Present, so the engine's share covers the step and the draw list but not the
    // renderer.
    if (engineMs) *engineMs += MillisecondsSince(start);
    Present();
  }
  /// The drawing half of a frame, after a step that the host took.
  void Draw() {
    engine::DrawStage(list);
    Present();
  }
  void Settle(double seconds) {
    // Time passes undrawn; the one frame afterwards refreshes the list, so that List describes the
    // settled scene.
    host->Run(seconds);
    Frame();
  }

  const engine::DrawList& List() const { return list; }
  host::HeadlessHost& Host() { return *host; }

 private:
  void Present() {
    renderer.Present(list);
    FinishDrawing();
  }

  engine::AppOptions Equip(engine::AppOptions game) {
    data.emplace(game.dataFolder);
    game.pictures = std::make_shared<host::Pictures>(&renderer);
    return game;
  }

  host::Owned<SDL_Window> window;
  host::Renderer renderer;
  // Has to stay above the options: Equip fills it while the options are being initialised, when a
  // member declared after them would not exist yet.
  std::optional<ScratchFolder> data;
  engine::AppOptions options;
  std::optional<host::HeadlessHost> host;
  engine::DrawList list;
};

struct SceneVisit {
  std::string name;
  double changeMs = 0;
  // Stays 0 for a scene that moved on by itself, which keeps it from being chosen as the busiest
  // over a scene that draws something.
  int triangles = 0;
};

/// Opens every scene in turn, as a tap on a button that leads there does, and times it up to the first frame drawn.
std::vector<SceneVisit> VisitEveryScene(DrawnGame& game, double settleSeconds) {
  std::vector<SceneVisit> visits;
  for (const engine::SceneInfo& scene : std::vector<engine::SceneInfo>(Scenes::All())) {
    if (scene.name == kFieldScene) continue;
    SceneVisit visit{scene.name};
    const BenchClock::time_point tapped = BenchClock::now();
    Scenes::Load(scene.name);
    // The load takes effect in a later step. Each frame is stepped and then drawn, so the frame
    // that ends the loop already shows the new scene; after three frames it gives up waiting, and
    // the time is that of the three.
    for (int frame = 0; frame < 3 && Scenes::Active().name != scene.name; ++frame) game.Frame();
    visit.changeMs = MillisecondsSince(tapped);
    game.Settle(settleSeconds);
    // A scene that goes on by itself, like the loading scene, counts for the one that it leads to.
    if (Scenes::Active().name == scene.name) visit.triangles = Triangles(game.List());
    visits.push_back(visit);
  }
  return visits;
}

/// The longest frame from a tap on the top bar's camera until the picture is in the data folder.
double MeasurePhoto(DrawnGame& game, double settleSeconds) {
  Scenes::Load(std::string(kPhotoScene));
  game.Settle(settleSeconds);
  const std::filesystem::path album = std::filesystem::path(engine::App::Options().dataFolder) / "Screenshots";
  // The folder may not exist before the first picture, so that counts as not taken. The
  // measurement relies on the folder holding no picture at the start: otherwise the loop below
  // would end before its first frame.
  const auto taken = [&] {
    std::error_code error;
    return std::filesystem::exists(album, error) && !std::filesystem::is_empty(album, error);
  };
  const ObjectRef camera = Object::Find("BarCamera");
  if (!camera) throw std::runtime_error("The top bar has no camera");
  const Vec2 at = host::HeadlessHost::StagePosition(camera);
  // The press gets its own frame before the clock starts; the tap completes with the release, and
  // that is the first frame timed.
  game.Host().Press(at);
  game.Draw();
  BenchClock::time_point start = BenchClock::now();
  game.Host().Release(at);
  game.Draw();
  double longest = MillisecondsSince(start);
  for (int frame = 0; frame < 120 && !taken(); ++frame) {
    start = BenchClock::now();
    game.Frame();
    // With frames of 4, 31 and 6 ms the result is 31: one long frame is what a player would
    // notice, and an average would hide it.
    longest = std::max(longest, MillisecondsSince(start));
  }
  if (!taken()) throw std::runtime_error("The camera took no picture");
  return longest;
}

struct FrameCosts {
  double wholeMs, floorMs, engineMs;
  int drawCalls, triangles;
};

/// Alternates the game's frames with the bare loop's, so that both see the same load on the machine.
FrameCosts MeasureFrames(const OffscreenVideo& video, DrawnGame& game, int frames) {
  const host::Owned<SDL_Window> bareWindow = video.OpenWindow();
  // Both loops draw the scene as it is now. The counts are taken from the same list, before the
  // game's frames fill it anew.
  BareLoop bare(*bareWindow, game.List());
  const FrameCosts costs{0, 0, 0, DrawCalls(game.List()), Triangles(game.List())};
  std::vector<double> whole, floor, engineWork;
  for (int frame = 0; frame < frames; ++frame) {
    double engineMs = 0;
    BenchClock::time_point start = BenchClock::now();
    game.Frame(&engineMs);
    whole.push_back(MillisecondsSince(start));
    engineWork.push_back(engineMs);
    start = BenchClock::now();
    bare.Frame();
    floor.push_back(MillisecondsSince(start));
  }
  return {Median(whole), Median(floor), Median(engineWork), costs.drawCalls, costs.triangles};
}

/// The steps of a scene in which `count` objects with sprites move to and fro.
std::vector<double> StepTimes(Game game, int count, int steps) {
  // The bench brings the scene with it as an override, holding one object to which the movers are
  // attached. The game is passed by value, so the caller's options stay as they were.
  game.options.contentOverrides[fmt::format("Scenes/{}.yaml", kFieldScene)] = "- {name: Field}\n";
  const ScratchFolder data(game.options.dataFolder);
  host::HeadlessHost host(game.registry, game.options);
  if (!host.App().Start(kFieldScene)) throw std::runtime_error("The bench's own scene did not load");
  const ObjectRef field = Object::Find("Field");
  const engine::SpriteRef sprite = engine::Library::Get().FindSprite(kMoverSprite);
  // Seeded from the options, so each round with the same count begins with the same movers.
  engine::Random random(game.options.seed);
  const auto anywhere = [&] { return Vec3(random.Float(-8.F, 8.F), random.Float(-4.5F, 4.5F), 0); };
  for (int i = 0; i < count; ++i) {
    const ObjectRef mover = Object::Create("Mover", field);
    mover->Add<engine::Image>()->SetSprite(sprite);
    mover->SetPosition(anywhere());
    engine::Tween::Move(mover, anywhere(), random.Float(0.5F, 3.F))
        .Eased(engine::Ease::InOutSine)
        .Looped(engine::Loop::PingPong);
  }
  // Ten untimed steps first, so that the cost of starting up stays out of the times.
  host.Step(10);
  std::vector<double> times;
  for (int step = 0; step < steps; ++step) {
    const BenchClock::time_point start = BenchClock::now();
    host.Step();
    times.push_back(MillisecondsSince(start));
  }
  return times;
}

struct StepCosts {
  double stillMs, fewMs, manyMs;
};

/// Median steps with no movers, 2,000 and 20,000. A shared host runs a scene at one of a few speeds for seconds at a
/// time, so the three take turns over several rounds instead of each running once: a single round could set a slow
/// stretch beside a quick one.
StepCosts MeasureSteps(const Game& game, BenchLength length) {
  std::array<std::vector<double>, 3> times;
  constexpr std::array<int, 3> kMovers{0, 2'000, 20'000};
  for (int round = 0; round < length.StepRounds(); ++round) {
    for (size_t scene = 0; scene < kMovers.size(); ++scene) {
      // A full bench takes 600 / 6 = 100 steps in each round, so each scene ends up with 600
      // times, from which one median is taken. A quick one takes 30 steps in a single round.
      std::ranges::copy(StepTimes(game, kMovers[scene], length.Steps() / length.StepRounds()),
                        std::back_inserter(times[scene]));
    }
  }
  return {Median(times[0]), Median(times[1]), Median(times[2])};
}

struct ProbeCosts {
  double gameMs, windowMs, drawingWindowMs;
};

/// Medians of each, taking turns.
ProbeCosts MeasureStarts(BenchLength length) {
  std::map<std::string, std::vector<double>> shown;
  for (int run = 0; run < length.Starts(); ++run) {
    for (const char* probe : {"start", "window", "drawing-window"}) {
      const ProbeFindings findings = RunProbe(probe, length.quick);
      // The probe reports the moment of its first frame on the same steady clock, in milliseconds,
      // which the processes of one machine share. Started at 5000.0 and shown at 5120.5 gives
      // 120.5 ms.
      const double started = std::chrono::duration<double, std::milli>(findings.started.time_since_epoch()).count();
      shown[probe].push_back(findings.values.at("shown") - started);
    }
  }
  return {Median(shown["start"]), Median(shown["window"]), Median(shown["drawing-window"])};
}

std::string MachineLine() {
  std::ifstream cpu("/proc/cpuinfo");
  std::string model = "unknown";
  for (std::string line; std::getline(cpu, line);) {
    if (line.starts_with("model name")) {
      model = line.substr(line.find(':') + 2);
      break;
    }
  }
  return fmt::format("{} cores of {}, {:.1f} GB of memory", std::thread::hardware_concurrency(), model,
                     static_cast<double>(SDL_GetSystemRAM()) / 1024);
}

// The caller decides whether the goal is met, from the unrounded figures: a ratio of 1.1504 prints
// as 1.15 and still misses a goal of 1.15. Each row is flushed, so that it shows while the next
// measurement runs.
void Row(const std::string& what, const std::string& measured, const std::string& floor, const std::string& beyond,
         const std::string& goal, bool met) {
  std::cout << fmt::format("| {} | {} | {} | {} | {} | {} |\n", what, measured, floor, beyond, goal,
                           met ? "met" : "MISSED");
  std::cout.flush();
}

struct DrawingCosts {
  std::vector<SceneVisit> visits;
  std::string busiest, driver;
  FrameCosts frames, empty;
  double photoMs = 0;
};

DrawingCosts MeasureDrawing(const Game& game, BenchLength length) {
  Game own = game;
  // Adds the empty scene to the game's own, so that the same game, window and renderer can later
  // measure it as the floor.
  own.options.contentOverrides[fmt::format("Scenes/{}.yaml", kFieldScene)] = "- {name: Field}\n";
  const OffscreenVideo video;
  DrawnGame drawn(video, own);
  if (!drawn.App().Start(Scenes::All().at(0).name)) throw std::runtime_error("The first scene did not load");
  drawn.Settle(length.SettleSeconds());

  DrawingCosts costs;
  costs.visits = VisitEveryScene(drawn, length.SettleSeconds());
  costs.busiest = std::ranges::max_element(costs.visits, {}, &SceneVisit::triangles)->name;
  Scenes::Load(costs.busiest);
  drawn.Settle(length.SettleSeconds());
  costs.frames = MeasureFrames(video, drawn, length.Frames());
  // The temporary window lives until the end of the statement, longer than the BareLoop built on
  // it.
  costs.driver = BareLoop(*video.OpenWindow(), drawn.List()).Driver();
  Scenes::Load(kFieldScene);
  drawn.Settle(length.SettleSeconds());
  costs.empty = MeasureFrames(video, drawn, length.Frames());
  costs.photoMs = MeasurePhoto(drawn, length.SettleSeconds());
  return costs;
}

}  // namespace

void Bench(const Game& game, BenchLength length) {
  // Only figures come back: the drawn game, its window and the video driver are gone before the
  // headless hosts below start.
  const DrawingCosts drawing = MeasureDrawing(game, length);
  const FrameCosts& frames = drawing.frames;
  const FrameCosts& empty = drawing.empty;
  std::cout << fmt::format("On {}; drawn by {} at {}x{}.\n\n", MachineLine(), drawing.driver, OffscreenVideo::kWidth,
                           OffscreenVideo::kHeight);
  std::cout << "| what | measured | floor | beyond the floor | goal | |\n|---|---|---|---|---|---|\n";
  Row(fmt::format("a whole frame of the busiest scene ({}, {} triangles), against a bare SDL loop that draws the "
                  "same triangles",
                  drawing.busiest, frames.triangles),
      fmt::format("{:.3f} ms", frames.wholeMs), fmt::format("{:.3f} ms", frames.floorMs),
      fmt::format("{:.2f} x", frames.wholeMs / frames.floorMs), "at most 1.15 x",
      frames.wholeMs <= 1.15 * frames.floorMs);
  // The goal is for the engine's whole time, not for the difference in the fourth column: 0.27 ms
  // against a floor of 0.05 shows 0.22 beyond it and misses.
  Row("the engine's own work per frame there (update and draw list), against an empty scene's",
      fmt::format("{:.3f} ms", frames.engineMs), fmt::format("{:.3f} ms", empty.engineMs),
      fmt::format("{:.3f} ms", frames.engineMs - empty.engineMs), "0.25 ms", frames.engineMs <= 0.25);
  Row("draw calls there", fmt::format("{}", frames.drawCalls), fmt::format("{}", empty.drawCalls), "", "20",
      frames.drawCalls <= 20);

  const StepCosts steps = MeasureSteps(game, length);
  const double still = steps.stillMs, few = steps.fewMs, many = steps.manyMs;
  Row("a frame's update with 2,000 moving objects, against none", fmt::format("{:.3f} ms", few),
      fmt::format("{:.3f} ms", still), fmt::format("{:.3f} ms", few - still), "0.1 ms", few <= 0.1);
  // Ten times the objects may cost eleven times as much: growth in proportion passes, anything
  // much steeper does not. With 0.08 ms for 2,000, the limit for 20,000 is 0.88 ms.
  Row("a frame's update with 20,000 moving objects, against 2,000", fmt::format("{:.3f} ms", many),
      fmt::format("{:.3f} ms", few), fmt::format("{:.1f} x", many / few), "at most 11 x", many <= 11 * few);

  const std::vector<SceneVisit>& visits = drawing.visits;
  std::vector<double> changes;
  for (const SceneVisit& visit : visits) changes.push_back(visit.changeMs);
  const auto slowest = std::ranges::max_element(visits, {}, &SceneVisit::changeMs);
  const double median = Median(changes);
  Row(fmt::format("scene change, tap to first drawn frame, over all {} scenes", visits.size()),
      fmt::format("median {:.1f} ms, worst {:.1f} ms ({})", median, slowest->changeMs, slowest->name), "", "",
      "median 33 ms, worst 50 ms", median <= 33 && slowest->changeMs <= 50);

  const double photoMs = drawing.photoMs;
  Row("taking a photo with the top bar's camera: the longest frame", fmt::format("{:.1f} ms", photoMs), "", "", "50 ms",
      photoMs <= 50);

  for (const int records : {2'000, 20'000}) {
    const OutboxCosts outbox = MeasureOutbox(game, records, length.quick ? 2 : 120);
    // A full bench also has to send more records than were waiting, so the backlog alone is not
    // enough; a quick one is judged by its longest frame only.
    Row(fmt::format("sending {} waiting ad-revenue records, with a paid ad a second meanwhile: frames, the one of the "
                    "run's first paid event, which opens them, among them",
                    records),
        fmt::format("longest {:.1f} ms, median {:.3f} ms; {} sent in {} frames; first event {:.2f} ms, the records "
                    "open {:.0f} ms later; each later event {:.2f} ms",
                    outbox.longestFrameMs, outbox.medianFrameMs, outbox.sent, outbox.frames, outbox.firstReportMs,
                    outbox.openedMs, outbox.medianAddMs),
        "", "", "longest 16.7 ms", outbox.longestFrameMs <= 16.7 && (length.quick || outbox.sent > records));
  }

  const ProbeCosts starts = MeasureStarts(length);
  Row("process start to first frame, against a bare SDL window's", fmt::format("{:.1f} ms", starts.gameMs),
      fmt::format("{:.1f} ms", starts.windowMs), fmt::format("{:.1f} ms", starts.gameMs - starts.windowMs), "50 ms",
      starts.gameMs - starts.windowMs <= 50);
  Row("the same, against a bare SDL window whose first frame draws a textured and a plain triangle",
      fmt::format("{:.1f} ms", starts.gameMs), fmt::format("{:.1f} ms", starts.drawingWindowMs),
      fmt::format("{:.1f} ms", starts.gameMs - starts.drawingWindowMs), "50 ms",
      starts.gameMs - starts.drawingWindowMs <= 50);

  // A process of its own, since the peak never falls: read here, it would include the measurements
  // above.
  const std::map<std::string, double> tours = RunProbe("tours", length.quick).values;
  const double window = RunProbe("window", length.quick).values.at("peak");
  const double peak = tours.at("peak");
  Row(fmt::format("peak memory over three tours of {}, against a bare SDL window's",
                  length.AllRecipes() ? "all recipes" : "one recipe"),
      fmt::format("{:.1f} MB", peak / kMegabyte), fmt::format("{:.1f} MB", window / kMegabyte),
      fmt::format("{:.1f} MB", (peak - window) / kMegabyte), "100 MB", peak - window <= 100 * kMegabyte);
  // The first tour is left out, since what is loaded once and kept would look like growth. The
  // goal of none allows 0.01 MB, about 10 kB, and judges the heap alone; the resident figure is
  // only shown.
  const double growth = tours.at("heap3") - tours.at("heap2");
  Row("growth from the second to the third tour (heap; resident)",
      fmt::format("{:+.2f} MB; {:+.1f} MB", growth / kMegabyte,
                  (tours.at("resident3") - tours.at("resident2")) / kMegabyte),
      fmt::format("{:.1f} MB after the second", tours.at("heap2") / kMegabyte), "", "none", growth <= 0.01 * kMegabyte);
  if (tours.at("failures") > 0)
    std::cout << fmt::format("{} of the tours' playthroughs failed\n", tours.at("failures"));
}

}  // namespace tool

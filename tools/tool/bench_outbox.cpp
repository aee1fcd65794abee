/*
 * Times how the ad-revenue outbox drains a prepared backlog while a headless game keeps stepping.
 * The backlog is written to the journal file before the game starts, and the run waits for
 * attribution to be ready before any clock is read. The first report then opens the backlog, and
 * each frame's time is collected until nothing waits or the limit passes. The counts rest on
 * AdRevenueReporter::Waiting(), which is shared by the whole process, so the order of saving,
 * starting and reporting matters.
 */
#include "tools/tool/bench_outbox.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/prelude.h"
#include "host/headless_host.h"
#include "sdk/core/atomic_json_store.h"
#include "sdk/tracking/ad_revenue_reporter.h"
#include "sdk/tracking/attribution_manager.h"

namespace tool {
namespace {

using ZelvoSDK::Tracking::AdRevenueEntry;
using ZelvoSDK::Tracking::AdRevenueJournal;
using ZelvoSDK::Tracking::AdRevenueReporter;

constexpr std::string_view kScene = "BenchOutbox";

/// As large as a native ad's record, with every parameter that the runtime gives it.
AdRevenueEntry Record(int number) {
  // The revenue grows with the number: record 8 carries 0.000125 * 8 = 0.001.
  AdRevenueEntry entry{"Google AdMob", "USD", 1, 0.000125 * number, {}};
  // display_id is the number padded to 32 hex digits, so 255 ends in "ff" and no two records of a
  // run share one. attempt_id merely cycles from 0 to 8.
  for (const auto& [key, value] :
       std::initializer_list<std::pair<const char*, std::string>>{{"ad_unit", "ca-app-pub-3940256099942544/2247696110"},
                                                                  {"ad_type", "Native"},
                                                                  {"placement", "Native_Selection"},
                                                                  {"ad_source_id", "5450213213286189855"},
                                                                  {"ad_source_instance", "AdMob (default)"},
                                                                  {"attempt_id", std::to_string(number % 9)},
                                                                  {"position", "menu"},
                                                                  {"placement_format", "NativeOverlay"},
                                                                  {"ad_source_type", "native"},
                                                                  {"screen_position", "fullscreen"},
                                                                  {"display_id", fmt::format("{:032x}", number)}}) {
    entry.parameters.push_back({key, value});
  }
  return entry;
}

}  // namespace

// `game` comes by value, so the options set here do not reach the caller, and DrainBacklogs can
// measure both sizes from the same start.
OutboxCosts MeasureOutbox(Game game, int records, double limitSeconds) {
  game.options.contentOverrides[fmt::format("Scenes/{}.yaml", kScene)] = "- {name: Field}\n";
  game.options.syncFiles = true;
  game.options.awaitBackgroundWork = false;
  // Declared before the host and therefore destroyed after it.
  const ScratchFolder data(game.options.dataFolder);
  host::HeadlessHost host(game.registry, game.options);
  AdRevenueJournal backlog;
  for (int i = 0; i < records; ++i) backlog.entries.push_back(Record(i));
  const std::string file = game.options.dataFolder + "/" + AdRevenueReporter::kFileName;
  ZelvoSDK::Core::AtomicJsonStore<AdRevenueJournal>(file).Save(backlog);
  if (!host.App().Start(kScene)) throw std::runtime_error("The bench's own scene did not load");
  // At most 600 steps. The loop may end either way, so readiness is asked once more below.
  for (int step = 0; step < 600 && !ZelvoSDK::Tracking::AppsFlyerManager::Instance()->IsReady(); ++step) host.Step();
  if (!ZelvoSDK::Tracking::AppsFlyerManager::Instance()->IsReady()) throw std::runtime_error("No attribution");

  OutboxCosts costs{records};
  // The first frame holds the run's first paid event, which opens the backlog; the frames take it once it is open.
  std::vector<double> frames, adds;
  const BenchClock::time_point began = BenchClock::now();
  BenchClock::time_point start = began;
  // The backlog holds the numbers 0 to records - 1, so this number is new.
  AdRevenueReporter::Report(Record(records).Data(), Record(records).Parameters());
  costs.firstReportMs = MillisecondsSince(began);
  host.Step();
  frames.push_back(MillisecondsSince(began));

  // While the backlog drains, a paid ad every second, as under `--ads all`. Until it is open, frames come at a
  // display's pace, as in the game: unpaced, hundreds of paid events would come in the time that opening takes.
  while (AdRevenueReporter::Waiting() > 0 && MillisecondsSince(began) < limitSeconds * 1000) {
    // An openedMs of 0 stands for "not open yet". The sleep comes before `start` is set again, so
    // it does not count towards the frame's time.
    if (costs.openedMs == 0) std::this_thread::sleep_until(start + std::chrono::microseconds(16'667));
    start = BenchClock::now();
    // One frame is in the list already, so the first extra report comes when it holds 59, and the
    // next at 119.
    if (frames.size() % 60 == 59) {
      AdRevenueReporter::Report(Record(records).Data(), Record(records).Parameters());
      adds.push_back(MillisecondsSince(start));
      ++costs.added;
    }
    host.Step();
    frames.push_back(MillisecondsSince(start));
    // More waiting than this run's own reports means that the backlog has been counted in.
    if (costs.openedMs == 0 && AdRevenueReporter::Waiting() > 1 + costs.added)
      costs.openedMs = MillisecondsSince(began);
  }
  costs.seconds = MillisecondsSince(began) / 1000;
  // Everything there was, less what still waits: 2000 records, 10 added and 500 waiting give 2000
  // + 1 + 10 - 500 = 1511.
  costs.sent = records + 1 + costs.added - AdRevenueReporter::Waiting();
  costs.frames = static_cast<int>(frames.size());
  costs.medianFrameMs = Median(frames);
  costs.longestFrameMs = frames.empty() ? 0 : *std::ranges::max_element(frames);
  costs.medianAddMs = Median(adds);
  return costs;
}

}  // namespace tool

// Seeded runs of a restless game on an unreliable ad network, with the runtime's promises checked after every step.
//
// SIMMORA_AD_RUNS=5000 asks for more runs; SIMMORA_AD_FIRST_SEED=N starts elsewhere, to replay a failure.
#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/audio/audio_source.h"
#include "engine/core/strings.h"
#include "sdk/ads/native/native_ad.h"
#include "sdk/core/atomic_json_store.h"
#include "sdk/tracking/ad_revenue_reporter.h"
#include "tests/sdk/ads/ad_test.h"

namespace test {
namespace {

// Fewer runs than this skip the final count of what was reached, as a short replay cannot be
// expected to reach everything.
constexpr int kDefaultRuns = 200;
constexpr int kStepsPerRun = 60;
// Seconds after a full-screen ad event in which an interstitial request must do nothing.
// RandomTable does not set the interval, so this must not exceed the runtime's default.
constexpr double kInterval = 30;

constexpr const char* kFullKeys[] = {"Interstitial", "InterstitialOpen", "Rewarded", "RewardedInter", "AppOpen"};
constexpr const char* kInlineKeys[] = {"Banner", "MREC", "Collapse"};

int Setting(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return engine::ParseInt(text ? text : "").value_or(fallback);
}

// Begin builds a fresh random world, then each step takes one random action and tests the
// invariants, and TearDownAds ends the run. Everything drawn here comes from `random`, so a seed
// replays a run only while the order of the draws stays the same: one more draw anywhere changes
// all that follows it.
class AdSimulation : public AdTest {
 protected:
  void Simulate(int seed) {
    Begin(seed);
    for (int step = 0; step < kStepsPerRun && !HasFailure(); ++step) {
      Act();
      Check();
      Frames(random.Int(0, 5));
    }
    // Every other run is torn down in mid-flight.
    if (seed % 2 == 0) Settle();
    TearDownAds();
    // Failing, silent and throwing clients are part of the game here; the runtime may warn about
    // them but not log an error.
    for (const engine::LogEntry& entry : log) EXPECT_LT(entry.level, engine::LogLevel::Error) << entry.message;
  }

  /// How often each kind of thing happened in all runs, so that a simulation that reaches nothing cannot pass.
  std::map<std::string, int> seen;

 private:
  struct Request {
    std::string key;  ///< Empty for a reward, whose placement the façade chooses.
    Outcome outcome;
    // Set once the request may have been abandoned: it then need not be answered, but still not
    // twice.
    bool mayBeSilent = false;
  };

  // Relies on Int leaving out its upper bound, or the index would run past the end.
  template <class T, size_t N>
  T Pick(const T (&choices)[N]) {
    return choices[random.Int(0, N)];
  }
  const char* AnyKey() { return random.Chance(0.6F) ? Pick(kFullKeys) : Pick(kInlineKeys); }

  // --- A run's world ---

  void Begin(int seed) {
    // Quit goes first, because callbacks of the last run refer to entries of `requests`, which are
    // cleared below.
    Quit();
    std::filesystem::remove_all(data.Path());
    std::filesystem::create_directory(data.Path());
    log.clear();
    events.clear();
    loads.clear();
    deliveredRevenue.clear();
    requests.clear();
    // Lies a whole interval back, so at time 0 the difference is 30 and the first interstitial is
    // not too soon.
    lastFullScreenEvent = -kInterval;
    formsOpened = formsEnded = paidChecked = 0;
    // At zero, CheckFlow also forgets the attempts of the last run.
    eventsRead = 0;
    calm = false;
    consentGiven = true;

    random = engine::Random(seed);
    options.seed = seed;
    UseTable(RandomTable());
    // Reads `calm` at each call, so Settle can make the network behave without replacing the
    // script.
    script = [this](const AdCall& call) { return calm ? Fault{} : RandomAnswer(call); };
    Launch("Selection");
    // Draws 1 to 3. InterstitialOpen starts at session 2, so some runs fall before its gate.
    Ads().CurrentSessionNumber = random.Int(1, 4);
    for (Event<AdType>* event : {&Ads().OnAdShown, &Ads().OnAdClosed}) {
      event->Listen(Ads(), [this](AdType type) {
        const bool isInline = type == AdType::Banner || type == AdType::MREC || type == AdType::Native;
        if (!isInline) lastFullScreenEvent = Time::WallNow();
      });
    }
    for (Event<AdType>* event : {&Ads().OnAdLoaded, &Ads().OnAdShown, &Ads().OnAdClosed}) {
      event->Listen(Ads(), [this](AdType) { PerhapsReenter(); });
    }
    Frames(random.Int(0, 12));
  }

  std::string RandomTable() {
    constexpr const char* kRows[] = {
        "key: Banner, format: Banner, standardFormat: Banner",
        "key: MREC, format: MREC, standardFormat: MREC, refreshTimeSeconds: 10",
        "key: Collapse, format: Collapse, standardFormat: Banner",
        "key: Interstitial, standardFormat: Interstitial",
        "key: InterstitialOpen, standardFormat: Interstitial, firstOpen: true, firstOpenStartSession: 2",
        "key: Rewarded, standardFormat: Rewarded",
        "key: RewardedInter, standardFormat: RewardedInterstitial",
        "key: AppOpen, standardFormat: AppOpen, autoShowOnAppForeground: true",
    };
    // One id comes up twice as often as none or two; a row can draw none for both sources and then
    // has nothing to load.
    constexpr const char* kIds[] = {"", "a", "a", "a, b"};
    std::string table = fmt::format("loadTimeoutSeconds: {}\nplacements:\n", Pick({2, 6, 30}));
    for (const char* row : kRows) {
      const char *natives = Pick(kIds), *standards = Pick(kIds);
      const bool preload = random.Chance(0.6F), reload = random.Chance(0.5F);
      table += fmt::format(
          "  - {{{}, androidNativeIds: [{}], androidStandardIds: [{}], preload: {}, reloadAfterClose: {}, "
          "showCloseButtonAfterSeconds: 0, enableCloseButtonAfterSeconds: 0}}\n",
          row, natives, standards, preload, reload);
    }
    return table;
  }

  /// A client may do anything but keep a close to itself.
  Fault RandomAnswer(const AdCall& call) {
    Fault answer;
    // Loads draw from 10 and other steps from 20, so a load goes wrong twice as often. Draws above
    // 3 leave a normal answer.
    const int draw = random.Int(0, call.step == AdStep::Load ? 10 : 20);
    if (call.step != AdStep::Close) {
      if (draw < 2) answer = Fault::Fail(draw == 0 ? "No fill." : "");
      if (draw == 2) answer = Fault::Silence();
      if (draw == 3 && !call.native) answer = Fault::Throw("The client threw.");
    }
    // Delays from 0.05 to 40 seconds fall on both sides of each load limit of 2, 6 or 30.
    if (random.Chance(0.25F)) answer = answer.After(Pick({0.05, 1., 5., 12., 40.}));
    return random.Chance(0.2F) ? answer.Doubled() : answer;
  }

  // --- What the game and the player do ---

  void Act() {
    switch (random.Int(0, 22)) {
      case 0:
      case 1:
      case 2: return Ask(random.Chance(0.9F) ? Pick(kFullKeys) : AnyKey());
      case 3:
      case 4: return Ask({});
      case 5: return AskForInterstitial();
      case 6: return Ads().ShowAd(AdType(random.Int(0, 9)));
      case 7: return Ads().Load(AnyKey());
      case 8: return Ads().Hide(AnyKey());
      case 9: return Ads().ShowNative(AnyKey(), random.Chance(0.5F) ? NewSlot() : nullptr, "simulation");
      case 10: return Abandon(AnyKey());
      case 11: return Ads().SetFullCloseTiming(AnyKey(), 0, 0);
      case 12: return OpenPrivacyForm();
      case 13: Scenes::Load(Pick({"Selection", "AdFirst", "AdSecond"})); return;
      case 14: return GoAway();
      case 15: return ChangeSettings();
      // A pending reward gets 185 frames in one go, as the 0 to 4 frames between steps would
      // seldom let it be earned.
      case 16: return Frames(LocalAds::IsRewardPending() ? 185 : 10);
      case 17: return host->Tap({random.Float(-640, 640), random.Float(-360, 360)});
      case 18:
      case 19: LocalAds::CloseFullScreen(); return;
      default: return host->App().SkipRealTime(Pick({0.5, 2., 5., 9., 31., 31., 3700.}));
    }
  }

  /// Callbacks and listeners call back into the façade.
  void PerhapsReenter() {
    // Once calm, callbacks ask for nothing more, or Settle could not come to rest.
    if (calm || !random.Chance(0.15F)) return;
    switch (random.Int(0, 4)) {
      case 0: return Ads().Hide(AnyKey());
      case 1: return Abandon(AnyKey());
      case 2: return OpenPrivacyForm();
      default: return Ask(Pick(kFullKeys));
    }
  }

  void Ask(const std::string& key) {
    Request& request = requests.emplace_back(key);
    const auto answer = [this, &request](bool success) {
      return [this, &request, success] {
        ++(success ? request.outcome.succeeded : request.outcome.failed);
        ++seen[!success ? "failure" : request.key.empty() ? "reward" : "success"];
        PerhapsReenter();
      };
    };
    if (key.empty()) return Ads().ShowReward(answer(true), answer(false), "simulation");
    Ads().ShowFull(key, "simulation", answer(true), answer(false), true, Pick({0.F, 2.F, 30.F}));
  }

  void AskForInterstitial() {
    // Measured before the call, since showing an ad moves the time of the last event.
    const bool tooSoon = Time::WallNow() - lastFullScreenEvent < kInterval;
    const size_t before = log.size();
    const bool wasBusy = Ads().IsFullScreenAdBusy();
    Ads().ShowAd(AdType::Interstitial);
    if (!tooSoon) return;
    ++seen["paced"];
    EXPECT_EQ(Ads().IsFullScreenAdBusy(), wasBusy) << "An interstitial came within the interval";
    EXPECT_EQ(log.size(), before);
  }

  void Abandon(const std::string& key) {
    for (Request& request : requests) {
      // A reward request does not know which of the two rewarded placements serves it, so
      // abandoning either one excuses it.
      if (request.key == key || (request.key.empty() && key.starts_with("Rewarded"))) request.mayBeSilent = true;
    }
    Ads().AbandonPendingFullRequest(key);
  }

  void OpenPrivacyForm() {
    // Counts requests, also those that open no form, because Settle expects one callback for each.
    ++formsOpened;
    Ads().ShowPrivacyOptions([this](const std::string& error) {
      ++formsEnded;
      if (error.empty()) ++seen["privacy"];
    });
    // Consent changes only while a form is open; about one in seven withdraws it.
    if (Ads().IsPrivacyFlowActive()) consentGiven = random.Chance(0.85F);
  }

  void GoAway() {
    // Coming back can call up the AppOpen row, which shows itself when the app returns to the
    // foreground.
    host->App().SetPaused(true);
    host->App().SkipRealTime(Pick({0.1, 5., 60.}));
    host->App().SetPaused(false);
  }

  void ChangeSettings() {
    GameConfig& config = GameConfig::Get();
    config.InReview = random.Chance(0.15F);
    config.UseBannerNative = random.Chance(0.5F);
    config.BannerRefreshTime = Pick({0, 2, 30});
    Ads().RefreshInlineRefreshPolicy();
  }

  ObjectRef NewSlot() {
    const ObjectRef slot = Object::Create("Slot");
    slot->SetSize({300, 250});
    slot->KeepAcrossScenes();
    return slot;
  }

  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
      Step();
      Check();
    }
  }

  // --- What must hold ---

  void Check() {
    int waiting = 0;
    for (const Request& request : requests) {
      EXPECT_LE(request.outcome.succeeded + request.outcome.failed, 1) << "Answered twice: " << request.key;
      // A request that is neither answered nor excused must belong to the one full-screen flow at
      // work, so at most one may wait, and none when the runtime is idle.
      waiting += request.outcome == kUnanswered && !request.mayBeSilent;
    }
    const bool busy = Ads().IsFullScreenAdBusy();
    EXPECT_LE(waiting, busy ? 1 : 0) << "A request is waiting for nothing";
    EXPECT_LE(LocalAds::ShowingFullScreen(), Ads().IsFullScreenAdShowing() ? 1 : 0);
    EXPECT_TRUE(busy || !OverlayShown());
    EXPECT_TRUE(Ads().IsFullScreenAdShowing() || Time::Scale() == 1);
    EXPECT_TRUE(!Ads().IsPrivacyFlowActive() || LocalAds::Showing() == 0) << "An ad lies over the privacy form";
    CheckFlow();
    if (std::exchange(paidChecked, LocalAds::Get().paidCount) != paidChecked) CheckRevenue();
  }

  /// A stale answer changes nothing: no attempt of a placement goes through one of these steps twice, and none is
  /// heard of after a later one has begun.
  void CheckFlow() {
    if (eventsRead == 0) attempts.clear();
    for (; eventsRead < events.size(); ++eventsRead) {
      const auto& [name, values] = events[eventsRead];
      if (name != "ad_flow_event") continue;
      const auto text = [&](const char* key) { return std::get<std::string>(*values.Find(key)); };
      const std::string step = text("lifecycle");
      const int64_t id = std::get<int64_t>(*values.Find("attempt_id"));
      ++seen[step];

      Attempt& attempt = attempts[text("placement")];
      // Attempt ids may stay or rise: after attempt 5, an event of attempt 4 is a stale answer. A
      // new id starts with no steps taken.
      EXPECT_GE(id, attempt.id) << text("placement") << " " << step;
      if (id != attempt.id) attempt = {id};
      if (step == "loaded" || step == "shown" || step == "closed" || step == "show_failed") {
        EXPECT_TRUE(attempt.steps.insert(step).second) << text("placement") << " " << step << " twice";
      }
    }
  }

  void CheckRevenue() {
    using namespace ZelvoSDK::Tracking;
    const auto outbox = ZelvoSDK::Core::AtomicJsonStore<AdRevenueJournal>(data.Path(AdRevenueReporter::kFileName));
    // Each payment is either delivered or still in the stored journal: 5 paid may be 3 sent and 2
    // waiting.
    EXPECT_EQ(std::ssize(deliveredRevenue) + std::ssize(outbox.Load().entries), LocalAds::Get().paidCount);
    seen["paid"] += LocalAds::Get().paidCount > 0;
  }

  /// The network behaves from here on, and the player closes whatever appears.
  void Settle() {
    calm = true;
    for (int round = 0; round < 4; ++round) {
      LocalAds::CloseFullScreen();
      Frames(2);
      // 61 seconds outlast the longest delay of 40 and the longest load limit of 30, so what was
      // pending before the skip has been answered or timed out.
      host->App().SkipRealTime(61);
      Frames(8);
    }
    EXPECT_FALSE(Ads().IsFullScreenAdBusy());
    EXPECT_FALSE(engine::Audio::IsPaused());
    EXPECT_EQ(formsEnded, formsOpened);

    // Whatever went before, no placement is wedged.
    consentGiven = true;
    GameConfig::Get().InReview = false;
    // Gives the longest start-up retry, 300 seconds, time to come round now that consent is back.
    Skip(300);
    const auto table = *ZelvoSDK::Ads::AdConfigList::Load();
    for (const char* key : {"Interstitial", "Rewarded", "AppOpen"}) {
      // A row without standard ids may have no candidate at all, so its failure would prove
      // nothing.
      if (table.Find(key)->StandardIds().empty()) continue;
      const Outcome& outcome = ShowFull(key);
      CloseAd();
      EXPECT_EQ(outcome, kSucceeded) << key;
    }
  }

  void TearDownAds() {
    // Keeps the callbacks of the destroyed manager from asking for new ads.
    calm = true;
    Ads().Owner()->DestroyNow();
    // Answers can arrive after the manager has gone, up to 40 seconds late; what they bring must
    // be given up too.
    for (int round = 0; round < 2; ++round) {
      Skip(61);
      EXPECT_EQ(LocalAds::Get().Live() + LocalAds::Showing(), 0) << "A creative outlived the runtime";
    }
    EXPECT_TRUE(Object::FindAll<ZelvoSDK::Ads::NativeAd>(true).empty());
    EXPECT_EQ(Time::Scale(), 1);
    CheckRevenue();
  }

  struct Attempt {
    int64_t id = 0;
    std::set<std::string> steps;
  };

  engine::Random random;
  bool calm = false;
  // A deque, because callbacks hold references to entries while new ones are added at the back; a
  // vector would move them.
  std::deque<Request> requests;
  std::map<std::string, Attempt> attempts;
  double lastFullScreenEvent = 0;
  int formsOpened = 0, formsEnded = 0, paidChecked = 0;
  size_t eventsRead = 0;
};

TEST_F(AdSimulation, KeepsItsPromises) {
  const int first = Setting("SIMMORA_AD_FIRST_SEED", 1), runs = Setting("SIMMORA_AD_RUNS", kDefaultRuns);
  for (int seed = first; seed < first + runs; ++seed) {
    Simulate(seed);
    if (!HasFailure()) continue;
    for (const engine::LogEntry& entry : log) std::puts(entry.message.c_str());
    FAIL() << "in the run of seed " << seed;
  }
  if (runs < kDefaultRuns) return;
  for (const char* what : {"reward", "success", "failure", "paced", "privacy", "paid", "clicked", "show_failed",
                           "show_cancelled", "cache_expired", "refresh_failed", "native_invalidated"}) {
    EXPECT_GT(seen[what], 0) << what;
    RecordProperty(what, seen[what]);
  }
}

}  // namespace
}  // namespace test

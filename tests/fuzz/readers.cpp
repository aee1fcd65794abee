/*
 * Feeds arbitrary bytes to the places where the program takes in outside data and checks that
 * certain promises hold. Each reader puts the input where it would normally arrive, such as a
 * file, a server reply or a plugin message, and starts a real app around it with Run. Input that
 * is refused in the expected way is a pass. A lost value, an unexpected exception or an unexpected
 * error in the log leaves the reader as an exception, which tells the caller that this input
 * failed. Readers lists them by name for the programs that call them.
 */
#include "tests/fuzz/readers.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/content/library.h"
#include "engine/render/pictures.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "framework/common/promotion.h"
#include "framework/house_ads/house_banners.h"
#include "framework/house_ads/house_interstitials.h"
#include "framework/more_games/feed.h"
#include "framework/register.h"
#include "host/headless_host.h"
#include "platform/clients.h"
#include "platform/http.h"
#include "platform/local/local_platform.h"
#include "platform/local/local_remote_config.h"
#include "platform/native_ad_plugin.h"
#include "sdk/ads/game_config.h"
#include "sdk/ads/native/native_ad.h"
#include "sdk/ads/native/register.h"
#include "sdk/core/atomic_json_store.h"
#include "sdk/tracking/ad_revenue_file.h"
#include "sdk/tracking/ad_revenue_outbox.h"
#include "sdk/tracking/ad_revenue_reporter.h"
#include "sdk/tracking/register.h"
#include "sdk/tracking/remote_settings.h"
#include "tests/support/folders.h"

namespace fuzz {
namespace {

using platform::Json;
using SetUp = std::function<void(engine::Registry&)>;

// Marked as not returning so that functions such as Find may end with it without returning a
// value.
[[noreturn]] void Broken(const std::string& what) { throw BrokenPromise(what); }

/// An app on the headless host, on its own data folder, whose log is kept.
class Run {
 public:
  explicit Run(const test::TempFolder& data, const SetUp& setUp = {},
               const std::map<std::string, std::string>& contentOverrides = {}) {
    engine::Registry registry;
    engine::RegisterEngine(registry);
    if (setUp) setUp(registry);
    engine::AppOptions options;
    options.contentFolder = test::SourceFolder() + "/content";
    options.bakedFolder = test::BuildFolder() + "/baked";
    options.dataFolder = data.Path();
    options.contentOverrides = contentOverrides;
    // The sink keeps a pointer to this object, so a Run must stay where it was built.
    options.logSink = [this](const engine::LogEntry& entry) { log.push_back(entry); };
    host = std::make_unique<host::HeadlessHost>(std::move(registry), options);
    host->App().Start("");
  }

  /// With SIMMORA_FUZZ_LOG set, prints the log, to see how far an input got.
  ~Run() {
    // Shuts the app down while the log still exists. The log is declared after the host, so it
    // would otherwise be destroyed first, and messages from the shutdown would have nowhere to go.
    host.reset();
    if (!std::getenv("SIMMORA_FUZZ_LOG")) return;
    for (const engine::LogEntry& entry : log) fmt::print(stderr, "{}\n", entry.message);
  }

  void Open(const std::string& yaml, const std::string& name) {
    const std::string path = "Scenes/" + name + ".yaml";
    // The scene has to be in the library before it is loaded by that path. The two steps
    // afterwards let the load take effect, so callers can look for objects at once.
    engine::Library::Get().Put(path, yaml);
    engine::Scenes::Load(path);
    host->Step(2);
  }

  /// Throws when the scene has no such object.
  engine::ObjectRef Find(std::string_view name) const {
    // A missing object is a broken promise here, so the log goes into the message to show why the
    // scene did not build.
    if (engine::ObjectRef found = engine::Object::Find(name)) return found;
    std::string lines;
    for (const engine::LogEntry& entry : log) lines += "\n" + entry.message;
    Broken(fmt::format("There is no object '{}'. The log:{}", name, lines));
  }

  /// Throws for an error in the log that contains none of `expected`.
  void CheckLog(std::initializer_list<std::string_view> expected = {}) const {
    for (const engine::LogEntry& entry : log) {
      // Warnings and lower levels pass without a look. An expected text may stand anywhere in the
      // message.
      if (entry.level < engine::LogLevel::Error) continue;
      const auto isExpected = [&](std::string_view text) { return entry.message.find(text) != text.npos; };
      if (std::ranges::none_of(expected, isExpected)) Broken("Unexpected in the log: " + entry.message);
    }
  }

  std::unique_ptr<host::HeadlessHost> host;
  std::vector<engine::LogEntry> log;
};

// --- Preferences ---

void ReadPreferencesOnce(const test::TempFolder& data, std::string_view step) {
  namespace Prefs = engine::Prefs;
  // A whole app run on the given folder. It ends with this function, so a second call has to load
  // what the first one saved.
  const Run run(data);
  // Changing a key loads the file first, and makes the next save write it whole.
  Prefs::Delete("fuzz.touched");
  Prefs::SetString("fuzz.touched", "yes");
  Prefs::Save();
  run.CheckLog();
  if (data.Read(std::string(Prefs::kFileName)).empty()) Broken(fmt::format("{}: nothing was saved", step));
}

}  // namespace

void ReadPreferences(std::string_view input) {
  const std::string file(engine::Prefs::kFileName), damaged = file + ".damaged";
  const test::TempFolder data;
  // Written before the app starts, so the preferences meet it as their existing file.
  data.Write(file, std::string(input));
  ReadPreferencesOnce(data, "the first run");

  // A file that was taken keeps every key, and whatever the game kept must read back as it is.
  const std::string saved = data.Read(file);
  // A copy under this name means the file was refused, and then its keys may be lost. Without it
  // the file was accepted and each key must still be there, except the one that the run itself
  // rewrites.
  if (!engine::Files::Exists(data.Path(damaged))) {
    const std::optional<Json> before = Json::TryParse(input), after = Json::TryParse(saved);
    for (const auto& [key, value] : before ? before->Members() : Json::Object{}) {
      if (key != "fuzz.touched" && (!after || (*after)[key].IsNull())) Broken("Lost the key '" + key + "'");
    }
  }
  // Clears the copy left by the first run, so that one found after the second run can only concern
  // the game's own output.
  engine::Files::Remove(data.Path(damaged));
  ReadPreferencesOnce(data, "the second run");
  if (engine::Files::Exists(data.Path(damaged))) Broken("The game could not read its own preferences:\n" + saved);
  // The second run sets the same key to the same value, so the file must match byte for byte.
  if (data.Read(file) != saved) Broken("The preferences changed on their way back:\n" + saved + "\n" + data.Read(file));
}

void ReadOutbox(std::string_view input) {
  using Journal = ZelvoSDK::Tracking::AdRevenueJournal;
  const test::TempFolder data;
  const Run run(data);
  const std::string path = data.Path(ZelvoSDK::Tracking::AdRevenueReporter::kFileName);
  const ZelvoSDK::Core::AtomicJsonStore<Journal> store(path);

  const std::string record(input);
  // Wraps the input with a matching checksum. The bare record tests how the envelope is read; the
  // sealed one gets past the checksum, so that the payload itself is parsed.
  const std::string sealed =
      Json(Json::Object{{"version", 1}, {"payload", record}, {"checksum", store.Checksum(record)}}).Dump();
  for (const std::string& file : {record, sealed}) {
    data.Write(ZelvoSDK::Tracking::AdRevenueReporter::kFileName, file);
    std::optional<Journal> journal;
    // The store refuses a file with these, and the reporter starts an empty outbox.
    try {
      // Only the three exception types below count as a refusal; any other leaves the reader and
      // fails the input.
      journal = store.Load();
    } catch (const ZelvoSDK::Core::InvalidDataError&) {
    } catch (const ZelvoSDK::Core::FileError&) {
    } catch (const platform::JsonError&) {
    }
    if (!journal) continue;
    store.Save(*journal);
    // Compares the JSON forms, so a journal that was accepted must survive a save and a load
    // unchanged.
    if (!(store.Load().ToJson() == journal->ToJson())) Broken("The outbox changed on its way back:\n" + file);
  }
  // Whatever the log beside it holds, as a line of its own or as it stands, the outbox opens.
  const std::string log = std::string(ZelvoSDK::Tracking::AdRevenueReporter::kFileName) + ".log";
  // The same two levels for the log: raw bytes, and a properly sealed line whose content is the
  // input.
  for (const std::string& file : {record, ZelvoSDK::Core::EnvelopeFile::Seal(record) + "\n"}) {
    // Without the main file, what Open finds comes from the log alone.
    engine::Files::Remove(path);
    data.Write(log, file);
    ZelvoSDK::Tracking::AdRevenueFile(path).Open();
  }
  run.CheckLog();
}

void ReadRemoteConfig(std::string_view input) {
  namespace Tracking = ZelvoSDK::Tracking;
  using platform::local::LocalRemoteConfig;
  const test::TempFolder data;
  data.Write(LocalRemoteConfig::kFile, std::string(input));
  const Run run(data);

  const auto remote = std::make_unique<LocalRemoteConfig>();
  // Counters, not flags, because a callback that answers twice is as wrong as one that never
  // answers.
  int fetches = 0, activations = 0;
  bool fetched = false;
  remote->SetDefaults(Tracking::RemoteSettings::Defaults(), {});
  remote->Fetch(0, [&](const platform::Failure& failure) {
    ++fetches;
    fetched = !failure;
  });
  run.host->Step(2);
  if (fetches != 1) Broken(fmt::format("The fetch answered {} times", fetches));
  // A failed fetch is allowed and skips the activation. The settings are applied either way, so
  // the checks below also cover a run on defaults.
  if (fetched) {
    remote->Activate([&](const platform::Failure&) { ++activations; });
    run.host->Step(2);
    if (activations != 1) Broken(fmt::format("The activation answered {} times", activations));
  }
  Tracking::RemoteSettings::Apply(*remote);

  const ZelvoSDK::Ads::GameConfig& config = ZelvoSDK::Ads::GameConfig::Get();
  if (config.BannerRefreshTime < 0) Broken("A negative banner refresh time got through");
  const float scale = config.CloseButtonScale();
  // Written as a negated range so that NaN fails too: each comparison with NaN is false, and the
  // negation turns that into a broken promise.
  if (!(scale >= config.MinCloseButtonScale && scale <= config.MaxCloseButtonScale)) {
    Broken(fmt::format("The close button's scale became {}", scale));
  }
  // The values are not compared; reading each known key as text must simply not throw.
  for (const auto& [key, value] : Tracking::RemoteSettings::Defaults()) remote->Text(key);
  run.CheckLog();
}

void ReadMoreGamesFeed(std::string_view input) {
  namespace MoreGames = Kestrova::MoreGames;
  const test::TempFolder data;
  const Run run(data);
  std::optional<platform::Xml> feed;
  try {
    // As the page reads it: the server does not escape its links.
    feed = platform::Xml::Parse(input, platform::Xml::Ampersands::Literal);
  } catch (const platform::XmlError&) {
    // Input that is not XML is refused by the parser, which is a correct outcome.
    return;
  }
  const std::vector<MoreGames::AdBannerData> games = MoreGames::ReadFeed(*feed);
  // However many entries the input lists, the reader has to stop at the limit.
  if (games.size() > MoreGames::kMaxFeedEntries) Broken(fmt::format("The feed gave {} games", games.size()));
  run.CheckLog();
}

namespace {

/// The house-ad server, in memory: the input answers the first request of a walk, the end of the list every later
/// one, and any other address gets a small picture.
class HouseAdServer : public platform::Http {
 public:
  // Needs a running engine to encode the picture, so it is created only after Run has started the
  // app.
  explicit HouseAdServer(std::string_view input) : input(input) {
    const int side = 4;
    picture = engine::PictureDevice::Get().EncodePng({side, side, std::vector<uint8_t>(side * side * 4, 200)});
  }

  std::shared_ptr<const platform::HttpReply> Get(const std::string& url, const platform::HttpLimits&) override {
    static constexpr const char* kEnd =
        "<banner><packed>zero</packed><showadcompany>1</showadcompany><adadmobid/><adhostid/><adfbid/>"
        "<adcounter>0</adcounter></banner>";
    const bool isList = url.find("/loadbanner") != std::string::npos;
    const bool isFirst = isList && url.find("load=0&") != std::string::npos;
    // Every reply is a success with status 200, so the input always reaches the parsing code. An
    // address with "/loadbanner" and "load=0&" gets the input, one with "load=1&" gets the end
    // entry, and any other gets the picture.
    return std::make_shared<platform::HttpReply>(platform::HttpReply{true,
                                                                     200,
                                                                     {},
                                                                     isFirst  ? input
                                                                     : isList ? std::string(kEnd)
                                                                              : picture});
  }

 private:
  std::string input, picture;
};

}  // namespace

void ReadHouseAdReply(std::string_view input) {
  using namespace Kestrova::HouseAds;
  const test::TempFolder data;
  Run run(data, [](engine::Registry& registry) {
    platform::local::RegisterLocalPlatform(registry);
    Kestrova::RegisterFramework(registry);
    Kestrova::Common::UsePromotionServer(registry, "promotion.test");
  });
  // Replaces the HTTP client before any scene asks for a banner, so the host name given above is
  // never contacted.
  platform::Install<platform::Http, HouseAdServer>(input);

  // One at a time, because the game's own interstitial stops game time while it shows.
  run.Open("- {name: Settings, order: 1, kt_interstitial: {instcanvas: self, BundleId: mine}}", "Settings");
  // Starts the walk at entry 0, the one request that is answered with the input.
  run.Find("Settings")->Get<kt_interstitial>()->loadbanner(0);
  run.host->Run(1);
  run.Open("- {name: Banner, Image: {}, kt_moregames: {instImage: self}}", "Banner");
  run.Find("Banner")->Get<kt_moregames>()->loadbanner(0);
  run.host->Run(1);
  run.Open(
      "- {name: Own, kt_owninterstitial: {instcanvas: Cover, instImage: Picture}, children: [{name: Cover, "
      "order: 100, CanvasScaler: {}, children: [{name: Picture, Image: {}}]}]}",
      "Own");
  run.host->Run(1);
  // The object may be gone by now, so it is looked up without insisting. Closing the interstitial
  // lets game time run again.
  if (const engine::ObjectRef own = engine::Object::Find("Own")) own->Get<kt_owninterstitial>()->closenow();
  run.host->Run(1);
  // An input with no usable banner may be reported in these words; any other error counts as a
  // failure.
  run.CheckLog({"shows no house ad"});
}

namespace {

/// Hands out one instance that does what it is told and answers nothing.
struct QuietPlugin : platform::NativeAdPlugin, platform::NativeAdInstance, std::enable_shared_from_this<QuietPlugin> {
  // Every request gets this same object. It must be held by a shared_ptr, otherwise
  // shared_from_this throws.
  std::shared_ptr<NativeAdInstance> GetOrCreateAdInstance(const std::string&) override { return shared_from_this(); }
  void DestroyAd(const std::string&) override {}
  void SetCloseButtonScale(float) override {}
  void SetRefreshTime(int64_t) override {}
  void SetBannerTheme(const std::string&) override {}
  void LoadAd(const platform::NativeAdRequest&) override {}
  void SetHostScreenSize(platform::PixelSize) override {}
  void ShowAd(platform::PixelRect) override {}
  void ShowCollapseAd(platform::PixelRect, int, int) override {}
  void DestroyAd(bool) override {}
  float GetDisplayDensity() const override { return 1; }
  // Queues the task with no delay instead of running it on the spot, so it takes effect only once
  // the host steps.
  void RunOnUiThread(std::function<void()> task) override { engine::Time::Post(0, std::move(task)); }
  std::optional<platform::PixelSize> RootViewSize() const override { return platform::PixelSize{1, 1}; }
  platform::PixelRect MapHostRectToDecor(platform::PixelRect rect, platform::PixelSize) const override { return rect; }
  void LayOutView(platform::PixelRect, platform::PixelRect) override {}
};

}  // namespace

void ReadNativeAdMessage(std::string_view input) {
  namespace Ads = ZelvoSDK::Ads;
  const test::TempFolder data;
  // The ad manager, which analytics wakes, must bring no ads of its own.
  Run run(data,
          [](engine::Registry& registry) {
            platform::local::RegisterLocalPlatform(registry);
            Ads::RegisterNativeAds(registry);
            ZelvoSDK::Tracking::RegisterTracking(registry);
            // Installed from the reset hook so that the quiet plugin is already in place when the
            // app and its components start.
            registry.OnReset([] { platform::Install<platform::NativeAdPlugin, QuietPlugin>(); });
          },
          {{"Settings/AdConfigList.yaml", "placements: []"}});

  // A paid impression goes on into the revenue outbox.
  std::string yaml = "- {name: Revenue, AdRevenueReporter: {}}\n";
  // Each string serves as the object's name, its component type and its placement name.
  const std::vector<std::string> formats{"VeviziAd", "VeviziBanner", "VeviziCollapse", "VeviziMREC"};
  for (const std::string& format : formats) {
    // Loading and showing on their own are switched off, so the loop below decides the order.
    // Doubled braces stand for single ones in the format string.
    yaml += fmt::format(
        "- {{name: {0}, {0}: {{placementName: {0}, loadOnStart: false, showOnLoaded: false, androidAdUnitIds: "
        "[a]}}}}\n",
        format);
  }
  run.Open(yaml, "Native");

  const std::string message(input);
  for (const std::string& format : formats) {
    const engine::ObjectRef object = run.Find(format);
    const Ref<Ads::NativeAd> ad = object->Get<Ads::NativeAd>();
    // The plugin never answers, so the events sent here are the only replies the ad gets. The load
    // comes first so that the message arrives while an answer is due.
    ad->LoadAd();
    object->Send("OnAdLoaded", message);
    object->Send("OnAdLoadTelemetry", message);
    ad->ShowAd();
    // Sent without the input, so the ad can move on to its showing state whatever the message
    // holds.
    object->Send("OnAdShown", std::string());
    // While one shows, a load is its replacement.
    object->Send("OnAdLoaded", message);
    object->Send("OnAdPaid", message);
    // Lets the tasks posted to the UI thread run before the next format begins.
    run.host->Step(2);
  }
  run.CheckLog();
}

// Built once and kept for the whole program, so the reference stays valid. A name here also picks
// the folder of seeds and cases and is matched against SIMMORA_FUZZ_READER, so a rename must be
// made in all these places.
const std::vector<NamedReader>& Readers() {
  static const std::vector<NamedReader> kReaders{
      {"preferences", ReadPreferences},     {"outbox", ReadOutbox},
      {"remote_config", ReadRemoteConfig},  {"feed", ReadMoreGamesFeed},
      {"house_ad_reply", ReadHouseAdReply}, {"native_ad_message", ReadNativeAdMessage}};
  return kReaders;
}

}  // namespace fuzz

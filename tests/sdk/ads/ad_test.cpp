/*
 * Builds the app that the ad tests run in: local platform services, the SDK registered on top of
 * them, and in-memory clients that write into the fixture's own vectors. The constructor only
 * fills the registry and the scene overrides; the clients and the network settings go in from a
 * reset hook, so `mode` and `script` are read there and not when a test assigns them. A test then
 * calls Start, makes requests through ShowFull or ShowReward, and reads counters that the ad
 * callbacks raise later. The recorded vectors are not cleared on a reset, so they add up over
 * several launches.
 */
#include "tests/sdk/ads/ad_test.h"

#include <algorithm>

#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/clients.h"
#include "platform/consent.h"
#include "sdk/ads/ad_loading_overlay.h"
#include "sdk/register.h"

namespace test {
namespace {

using platform::Completion;

struct KeptAnalytics : platform::Analytics {
  using Events = std::vector<std::pair<std::string, platform::ParameterMap>>;
  explicit KeptAnalytics(Events& events) : events(events) {}

  void CheckDependencies(std::function<void(const platform::Failure&, bool)> answer) override {
    // The failure tests false when nothing went wrong, so the second argument is true on success.
    Faults::Answer("analytics.dependencies", [answer](const platform::Failure& failure) { answer(failure, !failure); });
  }
  void LogEvent(const std::string& name, const platform::ParameterMap& values) override {
    events.emplace_back(name, values);
  }
  void SetCollectionEnabled(bool) override {}
  void SetUserId(const std::string&) override {}
  void SetUserProperty(const std::string&, const std::string&) override {}

  Events& events;
};

struct KeptAttribution : platform::Attribution {
  explicit KeptAttribution(std::vector<double>& revenue) : revenue(revenue) {}

  void LogAdRevenue(const platform::AdRevenueData& data, const platform::TextMap&) override {
    revenue.push_back(data.revenue);
  }
  std::string InstallId() override { return "install"; }
  void SetDebugLogging(bool) override {}
  void Initialize(const std::string&, const std::string&) override {}
  void EnableConsentDataCollection(bool) override {}
  void Start() override {}

  std::vector<double>& revenue;
};

// Holds a reference to the flag, so a test that flips `consentGiven` changes CanRequestAds at
// once, without a new launch.
struct FormlessConsent : platform::Consent {
  explicit FormlessConsent(const bool& given) : given(given) {}

  void Update(const platform::ConsentRequest&, Completion done) override { Faults::Answer("consent.update", done); }
  void ShowFormIfRequired(Completion done) override { Faults::Answer("consent.form", done); }
  void ShowPrivacyOptionsForm(Completion done) override { Faults::Answer("consent.options", done, Fault::Late(1)); }
  void Reset() override {}
  bool CanRequestAds() const override { return given; }
  bool PrivacyOptionsRequired() const override { return true; }

  const bool& given;
};

}  // namespace

AdTest::AdTest() {
  platform::local::RegisterLocalPlatform(registry);
  registry.OnReset([this] { InstallClients(); });
  ZelvoSDK::RegisterSdk(registry);

  // The loop variable has to be a std::string: joining "Scenes/" to a plain character pointer
  // would not compile.
  for (const std::string scene : {"AdFirst", "AdSecond", "Selection"}) {
    options.contentOverrides["Scenes/" + scene + ".yaml"] = "- name: Empty";
  }
  options.contentOverrides["Settings/SceneOrder.yaml"] = "[AdFirst, AdSecond]";
}

void AdTest::InstallClients() {
  platform::Install<platform::Analytics, KeptAnalytics>(events);
  platform::Install<platform::Attribution, KeptAttribution>(deliveredRevenue);
  platform::Install<platform::Consent, FormlessConsent>(consentGiven);
  LocalAds& network = LocalAds::Get();
  network.mode = mode;
  network.script = script;
  network.called.Listen(Object::Stage(), [this](const AdCall& call) {
    // Counts requests, not answers, so a load that fails or stays silent is listed too.
    if (call.step == AdStep::Load) loads.push_back(call.adUnitId);
  });
}

void AdTest::Start(const std::string& scene) {
  Launch(scene);
  Step(15);
}

void AdTest::Skip(double seconds) {
  host->App().SkipRealTime(seconds);
  Step(6);
}

const Outcome& AdTest::ShowFull(const std::string& key, float timeout) {
  // A deque keeps references to its elements valid when it grows at the end, so callbacks of
  // earlier requests can still write here. A result delivered twice gives {2, 0}, which differs
  // from kSucceeded.
  Outcome& outcome = outcomes.emplace_back();
  Ads().ShowFull(
      key, "test", [&] { ++outcome.succeeded; }, [&] { ++outcome.failed; }, true, timeout);
  return outcome;
}

const Outcome& AdTest::ShowReward() {
  Outcome& outcome = outcomes.emplace_back();
  Ads().ShowReward([&] { ++outcome.succeeded; }, [&] { ++outcome.failed; }, "test");
  return outcome;
}

void AdTest::CloseAd() {
  // CloseFullScreen is both the condition and the action: it is tried until it reports success,
  // for at most 15 seconds. A failed assertion leaves only this helper, and the calling test goes
  // on.
  ASSERT_TRUE(host->RunUntil(LocalAds::CloseFullScreen, 15)) << "No full-screen ad appeared";
  Step(2);
}

bool AdTest::OverlayShown() {
  return std::ranges::any_of(Object::FindAll<ZelvoSDK::Ads::AdLoadingOverlay>(),
                             [](const auto& overlay) { return overlay->IsShown(); });
}

std::vector<platform::ParameterMap> AdTest::Events(const std::string& name) const {
  std::vector<platform::ParameterMap> found;
  for (const auto& [eventName, values] : events) {
    if (eventName == name) found.push_back(values);
  }
  return found;
}

int AdTest::LoadsOf(const std::string& adUnitId) const { return static_cast<int>(std::ranges::count(loads, adUnitId)); }

}  // namespace test

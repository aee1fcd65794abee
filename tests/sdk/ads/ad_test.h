// The fixture of the ad runtime's tests: the whole SDK on the local ad network, with what it reports kept in memory.
#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "platform/local/ads/local_ads.h"
#include "platform/parameters.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/game_config.h"
#include "tests/support/test_app.h"

namespace test {

using platform::local::AdCall;
using platform::local::AdKind;
using platform::local::AdMode;
using platform::local::AdStep;
using platform::local::Fault;
using platform::local::Faults;
using platform::local::LocalAds;
using ZelvoSDK::Ads::AdManager;
using ZelvoSDK::Ads::GameConfig;
using AdType = AdManager::AdType;

/// What the caller of one full-screen request has heard.
struct Outcome {
  int succeeded = 0, failed = 0;
  bool operator==(const Outcome&) const = default;
};
inline constexpr Outcome kUnanswered{0, 0}, kSucceeded{1, 0}, kFailed{0, 1};

/// The scenes are "AdFirst" (index 0), "AdSecond" and "Selection", all empty. Consent is given without a form.
class AdTest : public AppTest {
 protected:
  AdTest();

  /// In place of the game's own table.
  void UseTable(const std::string& yaml) { options.contentOverrides["Settings/AdConfigList.yaml"] = yaml; }
  /// Launches and lets the network start and the preloads fill.
  void Start(const std::string& scene = "AdSecond");
  /// Lets real time pass without its frames, then runs a few.
  void Skip(double seconds);

  static AdManager& Ads() { return *AdManager::Instance(); }
  const Outcome& ShowFull(const std::string& key, float timeout = 0);
  const Outcome& ShowReward();
  /// Waits until the full-screen ad can be closed, and closes it.
  void CloseAd();
  static bool OverlayShown();

  /// The parameters of the analytics events of that name.
  std::vector<platform::ParameterMap> Events(const std::string& name) const;
  int LoadsOf(const std::string& adUnitId) const;

  // These take effect with the next launch.
  AdMode mode = AdMode::All;
  std::function<Fault(const AdCall&)> script;

  bool consentGiven = true;
  std::vector<std::string> loads;  ///< Ad unit ids, as they were requested.
  std::vector<std::pair<std::string, platform::ParameterMap>> events;
  std::vector<double> deliveredRevenue;

 private:
  void InstallClients();

  std::deque<Outcome> outcomes;
};

}  // namespace test

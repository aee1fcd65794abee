// The whole game, for tests that move between its scenes.
#pragma once

#include <cmath>
#include <string>

#include "engine/storage/prefs.h"
#include "platform/local/ads/local_ads.h"
#include "sdk/ads/ad_manager.h"
#include "tests/support/game_test.h"

namespace test {

using platform::local::Fault;
using platform::local::Faults;
using platform::local::LocalAds;

class ShellTest : public GameTest {
 protected:
  using GameTest::GameTest;

  void Begin(const std::string& scene) {
    Launch(scene);
    Step(3);
  }
  void Go(const std::string& scene) {
    Scenes::Load(scene);
    Step(3);
  }
  /// Also waits for the cover to lift.
  bool Reaches(std::string_view scene) {
    const bool reached = host->RunUntil([&] { return Scenes::Active().name == scene; }, 10);
    Run(1.2);
    return reached;
  }
  /// Turns the menu's shelf with its arrows, as a child would, until the whole of `card` is in sight between them.
  bool TurnToCard(std::string_view card) {
    // Half the stage, less an arrow and half a card.
    constexpr float kInSight = 640 - 128 - 94;
    for (int turn = 0; turn < 40; ++turn) {
      const float x = At(card).x;
      if (std::abs(x) <= kInSight) return true;
      Tap(x > 0 ? "ForwardArrow" : "BackArrow");
      Run(1);
    }
    return false;
  }
  /// Goes home from a served dish. On the menu, `card` must show the finished dish and its tick.
  bool BackToATickedCard(std::string_view card) {
    Tap("Menu");
    if (!Reaches("Selection")) return false;
    const std::string name(card);
    return Shown(name + "/Tick") && Shown(name + "/Finished") && !Shown(name + "/Plain");
  }
  /// Turns the menu to `card` and taps it.
  bool ChooseCard(std::string_view card) {
    if (!TurnToCard(card)) return false;
    Tap(card);
    return true;
  }
};

/// Every ad fills, and consent has been given on the title.
class ShellWithAdsTest : public ShellTest {
 protected:
  ShellWithAdsTest() : ShellTest({.platform = {.ads = platform::local::AdMode::All}}) {}

  void SetUp() override {
    Launch("Intro");
    Run(1);
    Tap("AllowAds");
    Run(5);
  }

  bool AnAdShows() {
    return host->RunUntil([] { return LocalAds::ShowingFullScreen() > 0; }, 3);
  }
  void CloseAd() { ASSERT_TRUE(host->RunUntil(LocalAds::CloseFullScreen, 20)); }
};

}  // namespace test

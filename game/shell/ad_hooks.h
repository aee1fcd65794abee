// Small components that ask for ads, open the more-games page or report a click.
#pragma once

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "framework/more_games/more_games_manager.h"

/// Returns at once; the ad layer decides whether one shows.
void RequestInterstitial();

/// Makes its object's button ask for an interstitial.
class ButtonCheckShowInter : public Component {
 private:
  void OnFirstFrame() override;
};

class PreloadInterstitialAd : public Component {
 private:
  void OnFirstFrame() override;
};

class PreloadRewardedVideoAd : public Component {
 private:
  void OnFirstFrame() override;
};

/// A tap opens the more-games page, when the scene had one at its start.
class MoreButtonClick : public Component, public engine::ClickHandler {
 private:
  void OnFirstFrame() override;
  void OnPointerClick(const engine::PointerEvent&) override;

  Ref<Kestrova::MoreGames::MoreGamesManager> moreManager;
};

/// Reports each click of its object's button to the framework's analytics.
class AnalyticsBehaviour : public Component {
 public:
  static void Describe(Schema<AnalyticsBehaviour>& schema);

  void Send() { LogEvent(eventCategory, eventAction, eventLabel, eventValue); }
  void LogEvent(std::string_view category, std::string_view action, std::string_view label, int64_t value);

 private:
  void OnCreated() override { button = Sibling<engine::Button>(); }
  void OnEnabled() override;
  void OnDisabled() override { clicks = {}; }

  std::string eventCategory, eventAction, eventLabel;
  int64_t eventValue = 0;

  Ref<engine::Button> button;
  Subscription clicks;
};

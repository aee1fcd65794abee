// Small components for promotional art: buttons that report their taps, the store button, and a pulse.
#pragma once

#include <string>

#include "framework/ui/ui_component.h"

namespace Kestrova::HouseAds::Api {

/// Reports each tap to the framework's analytics.
class HouseAdAnalyticsBase : public UI::Api::ButtonBase {
 public:
  static void Describe(Schema<HouseAdAnalyticsBase>& schema);
  HouseAdAnalyticsBase() = default;

 protected:
  HouseAdAnalyticsBase(std::string category, std::string action)
      : _eventCategory(std::move(category)), _eventAction(std::move(action)) {}

  void OnClick() override;

 private:
  std::string _eventCategory, _eventAction, _eventLabel;
  int _eventValue = -1;
};

class HouseAdBannerAnalytics final : public HouseAdAnalyticsBase {
 public:
  HouseAdBannerAnalytics() : HouseAdAnalyticsBase("House Ad - Banner Ad", "Click") {}
};

class MoreGamesAnalytics final : public HouseAdAnalyticsBase {
 public:
  MoreGamesAnalytics() : HouseAdAnalyticsBase("More Games", "Click") {}
};

/// Opens the store's search.
class MoreGames final : public UI::Api::ButtonBase {
  void OnClick() override;
};

/// Swings its object's scale about `startScale`, on real time.
class ScaleWobble final : public Component {
 public:
  static void Describe(Schema<ScaleWobble>& schema);

  float pulseScale = 0;
  float speed = 1;  ///< In radians a second.
  Vec3 startScale{0, 0, 0};

 private:
  void OnFrame() override;
};

}  // namespace Kestrova::HouseAds::Api

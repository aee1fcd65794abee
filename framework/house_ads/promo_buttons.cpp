/*
 * Turns taps into an analytics event or a store search, and makes an object's scale pulse.
 */
#include "framework/house_ads/promo_buttons.h"

#include "framework/kestrova_manager.h"
#include "platform/url_opener.h"

namespace Kestrova::HouseAds::Api {

void HouseAdAnalyticsBase::Describe(Schema<HouseAdAnalyticsBase>& schema) {
  ButtonBase::Describe(schema);
  schema.Optional(MEMBER(_eventCategory), MEMBER(_eventAction), MEMBER(_eventLabel), MEMBER(_eventValue));
}

void HouseAdAnalyticsBase::OnClick() {
  KestrovaManager::AnalyticsHandler().LogEvent(_eventCategory, _eventAction, _eventLabel, _eventValue);
}

void MoreGames::OnClick() { platform::OpenUrl("market://search?q=pub"); }

void ScaleWobble::Describe(Schema<ScaleWobble>& schema) {
  schema.Optional(MEMBER(pulseScale), MEMBER(speed), MEMBER(startScale));
}

void ScaleWobble::OnFrame() {
  // The cosine runs from -1 to 1, so a startScale of 1 and a pulseScale of 0.1 swing between 0.9
  // and 1.1. At speed 1 a full swing takes about 6.28 seconds.
  Owner()->SetLocalScale(startScale + static_cast<float>(std::cos(Time::RealNow() * speed)) * pulseScale);
}

}  // namespace Kestrova::HouseAds::Api

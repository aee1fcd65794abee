/*
 * Gives the banners their addresses, their delayed removal and, for kt_moregames, a walk that
 * takes a single ad and stops. A tap enters through OnClick and goes on to the shared click
 * routine, after which kt_moregames loads another ad.
 */
#include "framework/house_ads/house_banners.h"

#include "engine/storage/prefs.h"
#include "framework/common/promotion.h"

namespace Kestrova::HouseAds {

using Common::PromotionSettings;

void HouseBanner::Describe(Schema<HouseBanner>& schema) {
  HouseAdClient::Describe(schema);
  schema.Methods(MEMBER(OnClick));
}

HouseAdClient::Endpoint HouseBanner::Script(std::string_view name) {
  const PromotionSettings& settings = PromotionSettings::Get();
  return {fmt::format("{}/{}", settings.houseadslinkbanner, name), settings.GBundleId};
}

void HouseBanner::OnClick() {
  Log::Info("click");
  clicked();
}

Routine HouseBanner::removenowdelay() {
  co_await Seconds{kRemoveSeconds};
  Owner()->Destroy();
}

void kt_moregames::Describe(Schema<kt_moregames>& schema) {
  HouseBanner::Describe(schema);
  schema.Required(MEMBER(instImage)).Optional(MEMBER(OnAdShown));
}

Routine kt_moregames::Walk(int start) {
  Log::Info("Load banner for {}", PromotionSettings::Get().GBundleId);
  Reply ad;
  Routine fetch = Fetch(LoadAddress(start), ad);
  co_await fetch;
  // An empty list ends the walk quietly: no picture changes and OnAdShown is not invoked.
  if (IsEndOfList(*ad)) co_return;

  // Read before the ad is shown, so that a bad number ends the walk with nothing changed.
  const int64_t minutes = ReadNumber(ad->Child("showtimeout").Text());
  Routine show = ShowAd(*ad, instImage);
  co_await show;
  // Stores the moment the timeout ends, in seconds: 5 minutes from 1000000 gives 1000300.
  engine::Prefs::SetInt("ktinstshowtimeout",
                        static_cast<int32_t>(static_cast<int64_t>(Time::WallNow()) + minutes * 60));
  OnAdShown.Invoke();
}

void kt_moregames::AfterClick() {
  Log::Info("click {}", blink);
  loadbanner(1);
}

}  // namespace Kestrova::HouseAds

/*
 * Runs the full-screen ads, whose walks ask for one list position after another until the server
 * marks the end. kt_interstitial only keeps the settings in each reply, while kt_owninterstitial
 * stops at the first game that is not installed and shows it with time halted. A walk that reaches
 * the end reports an install check and then closes the ad through closenow, which a click also
 * leads to.
 */
#include "framework/house_ads/house_interstitials.h"

#include "engine/core/strings.h"
#include "framework/common/promotion.h"
#include "platform/clients.h"
#include "platform/device.h"

namespace Kestrova::HouseAds {
namespace {

using Common::PromotionSettings;

constexpr Vec2 kLandscapeReference{1024, 768}, kPortraitReference{768, 1024};
constexpr float kPictureShare = 0.96F;

}  // namespace

void HouseInterstitial::Describe(Schema<HouseInterstitial>& schema) {
  HouseAdClient::Describe(schema);
  schema.Required(MEMBER(instcanvas));
}

void HouseInterstitial::clicked() {
  Log::Info("click");
  HouseAdClient::clicked();
}

void HouseInterstitial::closenow() {
  // Time runs again at once; the canvas goes kRemoveSeconds later.
  Time::SetScale(1);
  StartRoutine(removenowdelay());
}

Routine HouseInterstitial::removenowdelay() {
  co_await Seconds{kRemoveSeconds};
  instcanvas->SetEnabled(false);
  // Last, because an override may destroy the object that runs this routine.
  OnRemoved();
}

void kt_interstitial::Describe(Schema<kt_interstitial>& schema) {
  HouseInterstitial::Describe(schema);
  schema.Optional(MEMBER(BundleId));
}

HouseAdClient::Endpoint kt_interstitial::Server() const {
  return {PromotionSettings::Get().houseadslink + "/loadbanner.php", BundleId};
}

void kt_interstitial::ReadRemoteSettings(const platform::Xml& reply) {
  // Filled as a local and stored at the end, so that a bad number, which throws, leaves the
  // previous settings whole.
  RemoteAdSettings settings;
  const std::string companies = reply.Child("showadcompany").Text();
  settings.addcomarray = engine::Split(companies, ',');
  // For "3,7,9" the comma is at 1, which leaves "3". Without a comma, find gives npos and substr
  // keeps the whole text.
  settings.showadcompany = ReadNumber(companies.substr(0, companies.find(',')));
  settings.admobAdsid = reply.Child("adadmobid").InnerMarkup();
  settings.hostAdsid = reply.Child("adhostid").InnerMarkup();
  settings.FBAdsid = reply.Child("adfbid").InnerMarkup();
  settings.adcounter = ReadNumber(reply.Child("adcounter").Text());
  RemoteAdSettings::Get() = std::move(settings);
}

Routine kt_interstitial::Walk(int start) {
  for (int index = start;; ++index) {
    Reply ad;
    Routine fetch = Fetch(LoadAddress(index), ad);
    co_await fetch;
    // Comes before the test for the end, so the closing entry must carry readable settings as
    // well.
    ReadRemoteSettings(*ad);
    if (IsEndOfList(*ad)) break;
    co_await Seconds{kNextAdSeconds};
  }
  Routine check = installcheck();
  co_await check;
}

Routine kt_interstitial::installcheck() {
  Reply reply;
  Routine fetch = Fetch(ReportAddress("installcheck"), reply);
  co_await fetch;
  ReadRemoteSettings(*reply);
  closenow();
}

void kt_owninterstitial::Describe(Schema<kt_owninterstitial>& schema) {
  HouseInterstitial::Describe(schema);
  // OnFirstFrame uses the scaler without a test, so a scene that lacks it has to be reported here.
  schema.Required(MEMBER(instImage)).Check([](const kt_owninterstitial& ad) -> std::string {
    return ad.instcanvas && !ad.instcanvas->Sibling<engine::CanvasScaler>() ? "instcanvas needs a CanvasScaler" : "";
  });
}

void kt_owninterstitial::OnFirstFrame() {
  Owner()->KeepAcrossScenes();
  const Vec2 reference = engine::Screen::IsLandscape() ? kLandscapeReference : kPortraitReference;
  // In landscape the picture becomes 1024 x 0.96 by 768 x 0.96, or 983.04 by 737.28 units; in
  // portrait the two are swapped.
  instImage->Owner()->SetSize(reference * kPictureShare);
  instcanvas->Sibling<engine::CanvasScaler>()->referenceResolution = reference;
  // Hidden until Walk has a picture to show.
  instcanvas->SetEnabled(false);
  loadbanner(0);
}

HouseAdClient::Endpoint kt_owninterstitial::Server() const {
  const PromotionSettings& settings = PromotionSettings::Get();
  // The false keeps adid out of this component's reports.
  return {settings.houseadslink + "/loadbannerown.php", settings.GBundleId, false};
}

bool kt_owninterstitial::isAppInstalled(const std::string& bundleID) const {
  Log::Info(" ********LaunchOtherApp {}", bundleID);
  try {
    return platform::Client<platform::Device>().CanLaunch(bundleID);
  } catch (const std::exception& error) {
    Log::Info("exception{}", error.what());
    // A failed query counts as not installed, so the ad can still be shown.
    return false;
  }
}

Routine kt_owninterstitial::Walk(int start) {
  for (int index = start;; ++index) {
    Reply ad;
    Routine fetch = Fetch(LoadAddress(index), ad);
    co_await fetch;
    if (IsEndOfList(*ad)) break;

    if (!isAppInstalled(ad->Child("packed").Text())) {
      Routine show = ShowAd(*ad, instImage);
      co_await show;
      // Reached only once ShowAd has its picture. A failure there throws first, so the game is
      // never halted behind an empty canvas.
      instcanvas->SetEnabled(true);
      Time::SetScale(0);
      co_return;
    }
    co_await Seconds{kNextAdSeconds};
  }
  Routine check = installcheck();
  co_await check;
}

Routine kt_owninterstitial::installcheck() {
  // Send does not look at the outcome, so the ad closes even if this report fails.
  Routine report = Send(ReportAddress("installcheck"));
  co_await report;
  closenow();
}

}  // namespace Kestrova::HouseAds

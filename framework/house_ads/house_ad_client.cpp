/*
 * Takes a component through the server's list of ads and reports what happens to the one it shows.
 * loadbanner starts a TrackedWalk around the subclass's Walk, which gets each reply with Fetch and
 * may pass an ad to ShowAd. ShowAd sets spotid, adid and blink, and the later reports and the
 * click read them. Server tells where the requests go, and AfterClick what follows once the link
 * has been opened.
 */
#include "framework/house_ads/house_ad_client.h"

#include "engine/core/strings.h"
#include "framework/common/promotion.h"
#include "platform/clients.h"
#include "platform/device.h"
#include "platform/url.h"
#include "platform/url_opener.h"

namespace Kestrova::HouseAds {
namespace {

using platform::PercentEncode;

struct BadReply : std::runtime_error {
  using std::runtime_error::runtime_error;
};

platform::Http& Web() { return platform::Client<platform::Http>(); }

}  // namespace

void HouseAdClient::Describe(Schema<HouseAdClient>& schema) {
  schema.Methods(MEMBER(loadbanner), MEMBER(impressionok), MEMBER(clicked), MEMBER(closenow));
}

void HouseAdClient::AskForAdvertisingId() {
  platform::Client<platform::Device>().RequestAdvertisingId(Weakly([this](const platform::AdvertisingId& answer) {
    Log::Info("advertisingId (withheld) {} {}", answer.trackingEnabled ? "True" : "False", answer.error);
    // With tracking off, an empty id leaves UniqueIdentifier as it was; with tracking on, the
    // answer replaces it even when empty.
    if (answer.trackingEnabled || !answer.id.empty()) UniqueIdentifier = answer.id;
  }));
}

void HouseAdClient::loadbanner(int start) {
  // The old walk ends first, or two walks would share unfinishedWalk and set the same picture.
  walk.Stop();
  walk = StartRoutine(TrackedWalk(start));
}

// Hiding the object ends its routines, and a step hides its panel until the level is over.
void HouseAdClient::OnEnabled() {
  // unfinishedWalk is still set only if the walk was cut off before its last line. The new walk
  // begins at the first position again, not where the old one got to: started at 0 and cut off at
  // 3, it asks for 0.
  if (unfinishedWalk && !walk) loadbanner(*unfinishedWalk);
}

Routine HouseAdClient::TrackedWalk(int start) {
  unfinishedWalk = start;
  Routine steps = Walk(start);
  try {
    // Catching here lets the reset below run after a failure too, so enabling the object again
    // does not repeat a walk that failed.
    co_await steps;
  } catch (const std::runtime_error& error) {
    Log::Error("{} shows no house ad: {}", Type().Name(), error.what());
  }
  unfinishedWalk.reset();
}

Routine HouseAdClient::makeclick() {
  Routine report = Send(ReportAddress("clicked"));
  co_await report;
  platform::OpenUrl(blink);
  // Comes last because an override may start a new walk, whose ad replaces blink.
  AfterClick();
}

std::string HouseAdClient::LoadAddress(int index) const {
  const Endpoint server = Server();
  return fmt::format("{}?load={}&bid={}&deviceid={}", server.script, index, PercentEncode(server.bundleId),
                     PercentEncode(UniqueIdentifier));
}

std::string HouseAdClient::ReportAddress(std::string_view what) const {
  const Endpoint server = Server();
  // For "clicked" the query starts with clicked=1, then the spot. The whole adid parameter drops
  // out when the endpoint does not report it.
  return fmt::format("{}?{}=1&spotid={}{}&bid={}&deviceid={}", server.script, what, PercentEncode(spotid),
                     server.reportsAdId ? "&adid=" + PercentEncode(adid) : "", PercentEncode(server.bundleId),
                     PercentEncode(UniqueIdentifier));
}

// Nobody waits for the answer, so a failed report goes unnoticed and does not disturb the ad.
void HouseAdClient::impressionok() const { Web().Get(ReportAddress("impressieok")); }

Routine HouseAdClient::Send(std::string url) {
  const auto answer = Web().Get(url);
  while (!answer->isDone) co_await NextFrame{};
}

Routine HouseAdClient::Fetch(std::string url, Reply& reply) {
  const auto answer = Web().Get(url);
  while (!answer->isDone) co_await NextFrame{};
  if (!answer->error.empty()) throw BadReply(answer->error);
  reply = platform::Xml::Parse(answer->body);
  if (reply->Name() != "banner") throw BadReply("The reply is not a <banner>");
}

bool HouseAdClient::IsEndOfList(const platform::Xml& ad) { return ad.Child("packed").Text() == "zero"; }

// Text that does not parse ends the walk instead of counting as 0.
int HouseAdClient::ReadNumber(const std::string& text) {
  if (const std::optional<int> number = engine::ParseInt(text)) return *number;
  throw BadReply("The reply has a bad number");
}

Routine HouseAdClient::ShowAd(platform::Xml ad, Ref<engine::Image> image) {
  // Everything that can fail comes first, so that a bad ad leaves the one that shows as it is.
  const std::string newSpot = ad.Child("spotid").Text();
  const std::string newId = ad.Child("adid").Text();
  const std::string newLink = ad.Child("link").Text();
  const Common::PictureDownload download(ad.Child("image").Text());
  while (!download.IsDone()) co_await NextFrame{};
  std::unique_ptr<engine::Sprite> picture = download.Decode();
  if (!picture) throw BadReply("Its picture did not load");

  // The image gets a bare pointer, so bannerimg has to own the sprite for as long as it shows.
  bannerimg = std::move(picture);
  image->SetSprite(bannerimg.get());
  spotid = newSpot;
  adid = newId;
  blink = newLink;
  // The report's address is built from spotid and adid, so both must already be the new ad's.
  impressionok();
}

}  // namespace Kestrova::HouseAds

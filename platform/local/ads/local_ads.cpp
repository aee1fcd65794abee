/*
 * Decides how each ad call ends and keeps count of live creatives and payments. Answer announces
 * the call, picks a fault from the script or the mode and passes it with the completion to Faults.
 * Creatives of both ad clients report their fills, releases and payments to the same LocalAds.
 */
#include "platform/local/ads/local_ads.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/core/strings.h"
#include "platform/clients.h"
#include "platform/local/ads/ad_card.h"
#include "platform/local/ads/local_ad_network.h"
#include "platform/local/ads/local_native_ads.h"

namespace platform::local {
namespace {

List<Ref<AdCard>> FullScreenCards() {
  List<Ref<AdCard>> cards = Object::FindAll<AdCard>();
  std::erase_if(cards, [](const Ref<AdCard>& card) { return !IsFullScreen(card->options.kind); });
  return cards;
}

}  // namespace

// The inverted seed keeps a run repeatable while giving other draws than a generator started from
// the seed itself.
LocalAds::LocalAds() : random(~engine::App::Options().seed) {}

int LocalAds::Showing() { return Object::FindAll<AdCard>().Count(); }

int LocalAds::ShowingFullScreen() { return FullScreenCards().Count(); }

bool LocalAds::IsRewardPending() {
  return std::ranges::any_of(FullScreenCards(), [](const Ref<AdCard>& card) { return card->IsRewardPending(); });
}

bool LocalAds::CloseFullScreen() {
  const List<Ref<AdCard>> cards = FullScreenCards();
  // Only the last card found counts: while it cannot be closed, those before it are left alone
  // too.
  if (cards.empty() || !cards.back()->CanClose()) return false;
  cards.back()->Close();
  return true;
}

void LocalAds::Answer(AdStep step, const AdUnit& unit, Completion answer) {
  const AdCall call{unit, step};
  // Raised before the fault is chosen, so a listener can still change the script or the mode for
  // this very call.
  called.Raise(call);
  Faults::Answer((unit.native ? "native." : "ads.") + engine::ToLower(engine::NameOf(step)), std::move(answer),
                 script ? script(call) : UsualAnswer(call));
}

Fault LocalAds::UsualAnswer(const AdCall& call) {
  if (mode == AdMode::Flaky) return FlakyAnswer(call.step);
  // In Rewarded mode an interstitial's load gets "No fill." Steps other than Load succeed in all
  // modes but Flaky.
  const bool fills = mode == AdMode::All || (mode == AdMode::Rewarded && IsRewarded(call.kind));
  return fills || call.step != AdStep::Load ? Fault{} : Fault::Fail("No fill.");
}

Fault LocalAds::FlakyAnswer(AdStep step) {
  if (step == AdStep::Close) return {};
  // A load goes wrong half of the time, the other steps half as often.
  const int draw = random.Int(0, step == AdStep::Load ? 10 : 20);
  const double soon = random.Float(0, step == AdStep::Load ? 1.5F : 0.3F);
  // Cases 0 to 4 are the ones that go wrong: 5 draws of 10 for a load, 5 of 20 for another step.
  switch (draw) {
    case 0:
    case 1: return Fault::Fail(step == AdStep::Load ? "No fill." : "Internal error.").After(soon);
    case 2: return Fault::Fail("Network error.").After(soon);
    case 3: return Fault::Silence();
    case 4: return Fault::Late(random.Float(5, 45));
    default: return Fault::Late(soon);
  }
}

void Creative::Fill() {
  // Filling a live creative again does not count it twice, but it does make it payable again.
  if (!std::exchange(live, true)) ++LocalAds::Get().live;
  unpaid = true;
}

void Creative::Release() {
  if (std::exchange(live, false)) --LocalAds::Get().live;
  unpaid = false;
}

std::optional<AdValue> Creative::TakePayment(const AdUnit& unit) {
  // Cleared before the event is raised, so a listener that leads back here gets nothing.
  if (!std::exchange(unpaid, false)) return std::nullopt;
  const AdValue value{IsFullScreen(unit.kind) ? 10'000 : 500, "USD"};
  LocalAds& ads = LocalAds::Get();
  ++ads.paidCount;
  ads.paid.Raise({unit, value});
  return value;
}

void RegisterLocalAds(Registry& registry, AdMode mode) {
  registry.Add<AdCard>();
  for (const char* card : {"SampleAdBanner", "SampleAdRectangle", "SampleAdCollapse", "SampleAdScreen"}) {
    registry.UsesTemplate(card);
  }
  // Set on every reset, so that a mode changed during one run does not carry over into the next.
  registry.OnReset([mode] {
    LocalAds::Get().mode = mode;
    Install<AdNetwork, LocalAdNetwork>();
    Install<NativeAdPlugin, LocalNativeAds>();
  });
}

}  // namespace platform::local

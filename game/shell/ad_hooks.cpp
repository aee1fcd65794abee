/*
 * Connects buttons and start objects to ads, the more-games page and analytics. The preloaders ask
 * once, at their first frame, while the others wait for a click.
 */
#include "game/shell/ad_hooks.h"

#include "framework/kestrova_manager.h"
#include "sdk/ads/ad_manager.h"

using Kestrova::KestrovaManager;

void RequestInterstitial() {
  using namespace ZelvoSDK::Ads;
  // Without an ad manager the request is dropped and the caller simply goes on.
  if (const Ref<AdManager> ads = AdManager::Instance()) ads->ShowAd(AdUnitConfig::AdType::Interstitial, "");
}

void ButtonCheckShowInter::OnFirstFrame() {
  if (const auto button = Sibling<engine::Button>()) button->OnClick.Listen(*button, RequestInterstitial);
}

void PreloadInterstitialAd::OnFirstFrame() { KestrovaManager::Advertisement().PreloadInterstitialAd(); }

void PreloadRewardedVideoAd::OnFirstFrame() { KestrovaManager::Advertisement().PreloadRewardedVideoAd(); }

void MoreButtonClick::OnFirstFrame() {
  // The search runs once, so a page that appears later is not found and taps do nothing.
  if (const ObjectRef page = Object::Find("MoreGamesManager")) {
    moreManager = page->Get<Kestrova::MoreGames::MoreGamesManager>();
  }
}

void MoreButtonClick::OnPointerClick(const engine::PointerEvent&) {
  if (moreManager) moreManager->Show();
}

void AnalyticsBehaviour::Describe(Schema<AnalyticsBehaviour>& schema) {
  schema.Optional(MEMBER(eventCategory), MEMBER(eventAction), MEMBER(eventLabel), MEMBER(eventValue))
      .Methods(MEMBER(Send));
}

void AnalyticsBehaviour::LogEvent(std::string_view category, std::string_view action, std::string_view label,
                                  int64_t value) {
  KestrovaManager::AnalyticsHandler().LogEvent(category, action, label, value);
}

void AnalyticsBehaviour::OnEnabled() {
  // Held in clicks and dropped by OnDisabled, so that enabling the object again does not report
  // each click twice.
  if (button) clicks = button->OnClick.Subscribe([this] { Send(); });
}

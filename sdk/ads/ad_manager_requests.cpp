// What callers ask of the façade: which placement a request means, whether it may run now, and on what terms.
#include <algorithm>

#include "sdk/ads/ad_manager.h"
#include "sdk/ads/full_screen_requests.h"
#include "sdk/ads/game_config.h"
#include "sdk/ads/hybrid_ad_runtime.h"
#include "sdk/core/safe_callbacks.h"
#include "sdk/core/text.h"

namespace ZelvoSDK::Ads {
namespace {

constexpr double kPanelBreakSeconds = 15;

/// The first scene and its first-open ad have a loading screen of their own.
bool SuitsOverlay(const AdConfigList& config, const std::string& key) {
  // May be null for a key that has no entry in the config. The two names below are therefore
  // compared as text, whatever their case, and such a key can still count as first-open.
  const AdPlacementConfig* placement = config.Find(key);
  const bool firstOpen = (placement && placement->firstOpen) || Core::EqualsIgnoringCase(key, "InterstitialOpen") ||
                         Core::EqualsIgnoringCase(key, "Native_First");
  return !firstOpen && Scenes::Active().index != 0;
}

}  // namespace

// --- Full-screen ads ---

void AdManager::RequestFull(const std::string& key, const std::string& position, Completion complete, Action reward,
                            bool allowOverlay, float timeoutSeconds) {
  // These two refusals reach `complete` before RequestFull returns, and `reward` is dropped
  // unused. Callers must therefore have their state in order before they ask. An empty key from
  // the lookups below ends here too, so they need no check of their own.
  if (!runtime || Core::IsBlank(key)) return complete(AdShowResult::InvalidPlacement);
  if (runtime->IsFullBusy()) return complete(AdShowResult::Busy);

  // An ad that is already loaded needs no waiting screen. Dereferencing the config is sound here
  // because it exists whenever the runtime does, and that was tested above.
  const bool showOverlay = allowOverlay && !IsReady(key) && SuitsOverlay(*adConfigList, key);
  // A caller may ask for up to 60 seconds, but the configured value is held to 15. So 1 becomes 2
  // and 90 becomes 60, while 0 with a configured 20 gives 15.
  const float timeout = timeoutSeconds > 0 ? std::clamp(timeoutSeconds, 2.F, 60.F)
                                           : std::clamp(adConfigList->fullShowLoadingTimeoutSeconds, 2.F, 15.F);
  // The reward travels apart from the completion, so that earning it and the end of the request
  // can be reported separately.
  fullRequests->Start({key, position, std::move(complete), std::move(reward)}, showOverlay, timeout);
}

void AdManager::ShowFull(const PlacementName& placementKey, const std::string& position, Action onSuccess,
                         Action onFail, bool showLoadingOverlay, float requestTimeoutSeconds) {
  const auto complete = [onSuccess, onFail](AdShowResult result) {
    // A plain close is a success here, unlike in ShowReward. Every other result, Busy and
    // InvalidPlacement included, goes to `onFail`.
    const Action& callback = result == AdShowResult::Closed || result == AdShowResult::Rewarded ? onSuccess : onFail;
    if (callback) callback();
  };
  // The reward action is left empty, so a rewarded ad shown this way reports through its result
  // alone and this path raises no OnUserEarnedReward.
  RequestFull(placementKey, position, complete, {}, showLoadingOverlay, requestTimeoutSeconds);
}

void AdManager::ShowReward(Action onRewarded, Action onFail, const std::string& position) {
  const auto complete = [onFail](AdShowResult result) {
    // Rewarded is passed over because the reward action below answers for it. Closed means that
    // the ad ended without a reward, so it runs `onFail`.
    if (result != AdShowResult::Rewarded) Core::SafeCallbacks::Invoke(onFail);
  };
  // Listeners of the event hear of the reward before the caller's own callback runs.
  const auto reward = [this, onRewarded] {
    OnUserEarnedReward.Raise();
    Core::SafeCallbacks::Invoke(onRewarded);
  };
  RequestFull(FindRewardKey(), position, complete, reward, /*allowOverlay=*/true);
}

void AdManager::ShowAd(AdType type, const std::string& position) {
  // Returns without a result or a callback. The test comes before the switch so that it covers
  // inline types as well as full-screen ones.
  if (GameConfig::Get().InReview) return;
  switch (type) {
    case AdType::Rewarded: return ShowReward({}, position);
    case AdType::Banner: return KeepBannerVisible();
    case AdType::MREC: return ShowFirstInline(AdPlacementFormat::MREC);
    case AdType::Native: return ShowCollapse();
    case AdType::InterstitialOpen:
      return ShowByPreferredKey("InterstitialOpen", StandardAdFormat::Interstitial, position);
    case AdType::AppOpen: return ShowFull(KeyForType(type), position);
    case AdType::Interstitial:
      // Takes the placement whose key is Interstitial and shows no overlay, whereas the default
      // branch takes the first interstitial placement in the config and permits one. Too early a
      // request is dropped silently.
      if (IsDurationInterstitialPass()) ShowFull(AdPlacementKey::Interstitial, position, {}, {}, false);
      return;
    default:
      if (IsDurationInterstitialPass()) ShowFull(KeyForType(AdType::Interstitial), position);
  }
}

void AdManager::ShowByPreferredKey(const std::string& preferredKey, StandardAdFormat fallback,
                                   const std::string& position) {
  // The result is ignored on purpose: whoever waits for the event must go on whether the ad was
  // shown, failed or was refused. On a refusal the event is raised before this method returns.
  const auto complete = [this](AdShowResult) { RaiseDirectly(OnFinishLoadInterOpen); };
  RequestFull(PreferredKey(preferredKey, fallback), position, complete, {}, /*allowOverlay=*/false);
}

void AdManager::AbandonPendingFullRequest(const PlacementName& key) {
  // The key held for an automatic app-open ad is a separate record from the request, so it has to
  // be forgotten as well. This happens even without a runtime.
  if (Core::EqualsIgnoringCase(key, pendingAutoAppOpenKey)) pendingAutoAppOpenKey.clear();
  if (runtime) fullRequests->Abandon(key);
}

void AdManager::SetFullCloseTiming(const PlacementName& key, int showAfterSeconds, int enableAfterSeconds) {
  if (runtime) runtime->SetFullCloseTiming(key, showAfterSeconds, enableAfterSeconds);
}

bool AdManager::IsFullScreenAdBusy() const { return runtime && runtime->IsFullBusy(); }

bool AdManager::IsFullScreenAdShowing() const { return runtime && runtime->IsFullShowing(); }

// --- Which placement is meant ---

std::string AdManager::FirstKey(AdPlacementFormat format, StandardAdFormat standard) const {
  return runtime ? runtime->FirstKey(format, standard) : std::string();
}

std::string AdManager::PreferredKey(const std::string& preferredKey, StandardAdFormat fallback) const {
  // The preferred key counts only if the config has it. Otherwise the first full-screen placement
  // of the fallback's standard format stands in, and without a runtime the result is empty.
  return runtime && runtime->Has(preferredKey) ? preferredKey : FirstKey(AdPlacementFormat::Full, fallback);
}

std::string AdManager::KeyForType(AdType type) const {
  switch (type) {
    case AdType::Banner: return FirstKey(AdPlacementFormat::Banner);
    case AdType::MREC: return FirstKey(AdPlacementFormat::MREC);
    case AdType::Native: return FirstKey(AdPlacementFormat::Collapse);
    case AdType::Interstitial:
    case AdType::NativeOverlay: return FirstKey(AdPlacementFormat::Full, StandardAdFormat::Interstitial);
    case AdType::InterstitialOpen: return PreferredKey("InterstitialOpen", StandardAdFormat::Interstitial);
    case AdType::AppOpen: return PreferredKey("AppOpen", StandardAdFormat::AppOpen);
    case AdType::Rewarded: return FindRewardKey();
    // Given as a fixed name, whether or not the config has such a placement.
    case AdType::RewardedInter: return "RewardedInter";
  }
  // Reached only by a value that is no enumerator.
  return {};
}

std::string AdManager::FindRewardKey() const {
  // The substitute is chosen only when it can show at once and Rewarded can't. With neither ready,
  // the search goes on to the regular placement, so that a request waits for that one.
  if (!IsReady("Rewarded") && IsReady("RewardedInter")) return "RewardedInter";
  const std::string first = FirstKey(AdPlacementFormat::Full, StandardAdFormat::Rewarded);
  // The first placement of the rewarded format may have any key. The literal name is the last
  // resort, for a config that lists Rewarded under another format.
  return first.empty() && runtime && runtime->Has("Rewarded") ? "Rewarded" : first;
}

std::string AdManager::FindAutomaticAppOpenKey() const {
  // Needs a config, so call it only while the runtime exists. If several placements qualify, the
  // first in config order wins.
  for (const AdPlacementConfig& placement : adConfigList->placements) {
    const bool isAppOpen =
        placement.format == AdPlacementFormat::Full && placement.standardFormat == StandardAdFormat::AppOpen;
    if (isAppOpen && placement.autoShowOnAppForeground) return placement.key;
  }
  return {};
}

// --- Loading ---

bool AdManager::IsAdReady(AdType type) const { return IsReady(KeyForType(type)); }

bool AdManager::IsReady(const PlacementName& key) const { return runtime && runtime->IsReady(key); }

void AdManager::Load(const PlacementName& key) {
  if (runtime) runtime->Load(key);
}

void AdManager::LoadAdSequentially(AdType type) {
  // A type without a placement gives an empty key, and is skipped.
  if (const std::string key = KeyForType(type); !key.empty()) Load(key);
}

void AdManager::LoadAdManual() {
  for (const AdType type : {AdType::Banner, AdType::Interstitial, AdType::Rewarded}) LoadAdSequentially(type);
}

// --- Pacing ---

bool AdManager::IsDurationInterstitialPass() const {
  const double interval = adConfigList ? adConfigList->interstitialIntervalSeconds : GameConfig::Get().AdDuration;
  // Before the first ad `lastAdShow` is minus infinity, so the difference is infinite and the test
  // passes. With an interval of 30 and an ad at 100, it fails at 129 and passes at 130.
  return Time::WallNow() - lastAdShow >= interval;
}

// Strictly greater, unlike the interstitial test: at exactly 15 seconds the break has not passed
// yet.
bool AdManager::IsDurationPanelBreak() const { return Time::WallNow() - lastPanelBreak > kPanelBreakSeconds; }

bool AdManager::IsDurationCollapsePass() const {
  return Time::WallNow() - lastAdShowCollapse > GameConfig::Get().AdDurationNativeCollapse;
}

// Restarts the interstitial and panel waits together. The collapse wait has its own clock, which
// stays as it is.
void AdManager::UpdateTimeShow() { lastAdShow = lastPanelBreak = Time::WallNow(); }

// --- Inline ads ---

void AdManager::EnsurePersistentBanner() {
  // A review suppresses the banner but leaves the wish for it set, so a later call can still show
  // it.
  if (persistentBannerRequested && !GameConfig::Get().InReview) ShowFirstInline(AdPlacementFormat::Banner);
}

void AdManager::KeepBannerVisible() {
  // Must be set before the call below, which does nothing while the wish is off.
  persistentBannerRequested = true;
  EnsurePersistentBanner();
}

void AdManager::HideBanner() {
  // Without this, the next EnsurePersistentBanner would bring the banner back.
  persistentBannerRequested = false;
  HideFirstInline(AdPlacementFormat::Banner);
}

// An empty slot means that no object's rectangle is given for the ad to cover.
void AdManager::ShowFirstInline(AdPlacementFormat format) { ShowNative(FirstKey(format), {}, {}); }

void AdManager::ShowNative(const PlacementName& key, const ObjectRef& slot, const std::string& position) {
  if (runtime) runtime->ShowInlineAt(key, slot, position);
}

void AdManager::Hide(const PlacementName& key) {
  if (runtime) runtime->Hide(key);
}

void AdManager::RegisterNativeSlot(const PlacementName& key, const ObjectRef& slot) {
  if (runtime) runtime->RegisterSlot(key, slot);
}

void AdManager::RefreshNativeSlot(const PlacementName& key) {
  if (runtime) runtime->RefreshSlot(key);
}

void AdManager::UnregisterNativeSlot(const PlacementName& key, const ObjectRef& slot, bool hide) {
  if (runtime) runtime->UnregisterSlot(key, slot, hide);
}

void AdManager::RefreshInlineRefreshPolicy() {
  if (runtime) runtime->RefreshInlinePolicy();
}

std::optional<engine::Rect> AdManager::TryGetMRECScreenRect() const {
  return runtime ? runtime->TryGetMRECScreenRect() : std::nullopt;
}

}  // namespace ZelvoSDK::Ads

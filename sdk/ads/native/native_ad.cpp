/*
 * Carries a native ad from its plug-in instance through loading and showing to its results and
 * paid impressions. A load walks the ad unit ids by an index that outlives each call: a failure
 * message moves it on, and the walk resumes there. Changes of status go through Raise, which
 * stores the status and then tells the one-shot callback and the listeners. The coroutines start a
 * load or show and then watch that status frame by frame. Calls to the plug-in and to listeners
 * mostly run inside Attempt, so an exception becomes a warning instead of breaking the flow.
 */
#include "sdk/ads/native/native_ad.h"

#include "engine/core/strings.h"
#include "engine/scene/screen.h"
#include "platform/clients.h"
#include "platform/json.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/game_config.h"
#include "sdk/core/text.h"
#include "sdk/tracking/ad_revenue_reporter.h"
#include "sdk/tracking/firebase_manager.h"

namespace ZelvoSDK::Ads {

using platform::Json;

namespace {

// After these events the one-shot callback is dropped. LoadAvaiable is not among them, so a
// callback given for a load goes on to hear the show that follows.
bool EndsRequest(NativeAdEvent event) {
  using enum NativeAdEvent;
  return event == None || event == LoadNotAvaiable || event == LoadTimeOut || event == ShowFailed ||
         event == ShowSuccess || event == Destroyed;
}

}  // namespace

NativeAd::NativeAd(const Format& format)
    : placementName(format.placementName),
      itemName(format.itemName),
      layoutName(format.layoutName),
      showCloseButtonAfterSeconds(format.showCloseAfter),
      enableCloseButtonAfterSeconds(format.enableCloseAfter),
      refreshTimeSeconds(format.refreshSeconds),
      format(format) {}

void NativeAd::Describe(Schema<NativeAd>& schema) {
  schema.Optional(MEMBER(placementName), MEMBER(itemName), MEMBER(androidAdUnitIds), MEMBER(iosAdUnitIds))
      .Optional(MEMBER(layoutName), MEMBER(desiredAspectRatio), MEMBER(desiredScaleType), MEMBER(bannerTheme))
      .Optional(MEMBER(showCloseButtonAfterSeconds), MEMBER(enableCloseButtonAfterSeconds))
      .Optional(MEMBER(loadOnStart), MEMBER(showOnLoaded))
      .Methods(MEMBER(LoadAd), MEMBER(ShowAd), MEMBER(DestroyAd))
      .Methods(MEMBER(SetRefreshTime), MEMBER(SetBannerTheme), MEMBER(SetCloseButtonScale))
      .Methods(MEMBER(OnAdLoaded), MEMBER(OnAdFailedToLoad), MEMBER(OnAdLoadTelemetry), MEMBER(OnAdExpired))
      .Methods(MEMBER(OnAdShown), MEMBER(OnAdShowSuccess), MEMBER(OnAdShowFailed), MEMBER(OnAdFailedToShow))
      .Methods(MEMBER(OnAdClicked), MEMBER(OnAdPaid), MEMBER(OnAdImpression), MEMBER(OnAdCanClose))
      .Methods(MEMBER(OnAdDestroyed));
}

void NativeAd::OnCreated() {
  // The scale is shared by all native ads, so each one listens for changes and passes them to its
  // own instance.
  scaleChanges =
      GameConfig::Get().CloseButtonScaleChanged.Subscribe(Weakly([this](float scale) { SendCloseButtonScale(scale); }));
  // The plug-in finds this object by its name, so the name must be set before the instance is
  // fetched.
  Owner()->name = placementName;
  InitializePlugin();
}

void NativeAd::OnFirstFrame() {
  if (loadOnStart) LoadAd();
}

void NativeAd::OnDestroyed() { scaleChanges = {}; }

void NativeAd::Configure(const NativeAdSetup& setup, int refreshSeconds) {
  // The object's name and placementName must stay equal, because messages are addressed by the one
  // and the instance is fetched by the other.
  Owner()->name = placementName = setup.placementName;
  itemName = setup.itemName;
  androidAdUnitIds = setup.androidIds;
  iosAdUnitIds = setup.iosIds;
  layoutName = setup.layoutName;
  desiredAspectRatio = setup.aspectRatio;
  desiredScaleType = setup.scaleType;
  attemptId = setup.attemptId;
  refreshTimeSeconds = std::max(0, refreshSeconds);
  // With both off, the ad neither loads on its first frame nor shows itself on arrival; explicit
  // calls decide.
  loadOnStart = showOnLoaded = false;
}

void NativeAd::ConfigureCloseButton(int showAfterSeconds, int enableAfterSeconds) {
  showCloseButtonAfterSeconds = std::max(0, showAfterSeconds);
  enableCloseButtonAfterSeconds = std::max(0, enableAfterSeconds);
}

// --- The plug-in ---

void NativeAd::InitializePlugin() {
  try {
    Connect();
  } catch (...) {
    // Not fatal: without an instance, EnsureAdInstance tries again when next asked.
    Error("Android plugin init failed: " + Core::CaughtMessage());
  }
}

void NativeAd::Connect() {
  adInstance = platform::Client<platform::NativeAdPlugin>().GetOrCreateAdInstance(placementName);
  SendCloseButtonScale(GameConfig::Get().CloseButtonScale());
  if (adInstance) SendInitialSettings();
}

void NativeAd::SendInitialSettings() {
  // Zero is not sent here, whereas SetRefreshTime does send it, to stop a refresh already set.
  if (refreshTimeSeconds > 0) adInstance->SetRefreshTime(refreshTimeSeconds);
  if (!bannerTheme.empty()) adInstance->SetBannerTheme(bannerTheme);
}

bool NativeAd::EnsureAdInstance() {
  // InitializePlugin may fail without throwing, so the pointer is tested afterwards.
  if (!adInstance) InitializePlugin();
  return adInstance != nullptr;
}

void NativeAd::ReleaseInstance() {
  platform::Client<platform::NativeAdPlugin>().DestroyAd(placementName);
  adInstance.reset();
}

void NativeAd::DestroyAndRaise() {
  // The state is cleared before the release, so the creative counts as gone even if the plug-in
  // throws.
  Status = AdEvent::None;
  isCanShowAd = false;
  Attempt("DestroyAd error: ", [&] { ReleaseInstance(); });
  Raise(AdEvent::None);
}

void NativeAd::SetRefreshTime(int seconds) {
  // Stored even without an instance; SendInitialSettings passes it on once there is one.
  refreshTimeSeconds = std::max(0, seconds);
  SendRefreshTime(refreshTimeSeconds);
}

void NativeAd::SendRefreshTime(int seconds) {
  if (adInstance) Attempt(format.refreshError, [&] { adInstance->SetRefreshTime(std::max(0, seconds)); });
}

void NativeAd::SetBannerTheme(const std::string& theme) {
  // An empty theme is ignored and keeps the previous one.
  if (theme.empty()) return;
  bannerTheme = engine::ToLower(theme);
  if (adInstance) Attempt("Failed to call setBannerTheme: ", [&] { adInstance->SetBannerTheme(bannerTheme); });
}

// Goes through the shared configuration, whose change event brings the value back to this ad and
// to the others.
void NativeAd::SetCloseButtonScale(float scale) { GameConfig::Get().SetCloseButtonScale(scale); }

void NativeAd::SendCloseButtonScale(float scale) {
  if (adInstance) Attempt("Failed to apply shared CloseButtonScale: ", [&] { adInstance->SetCloseButtonScale(scale); });
}

void NativeAd::SendScreenSize() {
  const Vec2 size = engine::Screen::Size();
  // Needs an instance: unlike the other senders, it does not test for one.
  adInstance->SetHostScreenSize({static_cast<int>(size.x), static_cast<int>(size.y)});
}

// --- Loading ---

std::string NativeAd::CurrentAdUnitId() const {
  const List<std::string> ids = ActiveAdUnitIds();
  return ids.HasIndex(currentAdIndex) ? ids[currentAdIndex] : std::string();
}

void NativeAd::StartLoad() {
  currentAdIndex = 0;
  TryCurrentId();
}

void NativeAd::TryCurrentId() {
  // The list is a local copy, so the id stays valid during the walk. With the ids "a", "" and "b",
  // the first call requests "a"; after a failure the index moves to 1, skips the blank and
  // requests "b"; after another it reaches 3 and the load fails.
  for (const List<std::string> ids = ActiveAdUnitIds(); ids.HasIndex(currentAdIndex); ++currentAdIndex) {
    const std::string& id = ids[currentAdIndex];
    if (!IsUsableId(id)) continue;
    // Without an instance no other id could do better, so the walk stops here.
    if (!adInstance) {
      if (format.lostInstanceError) Error(format.lostInstanceError);
      FailLoad();
      return;
    }
    SendCloseButtonScale(GameConfig::Get().CloseButtonScale());
    // Returning means only that the request was made; its outcome comes as a message. If the call
    // throws, the loop goes on to the next id.
    if (Attempt("loadAd exception: ", [&] { RequestLoad(id); })) return;
  }
  // The failure is raised before the host hears that the ids have run out, so the host finds the
  // status already set.
  FailLoad();
  onAllIdsFailedHost.Raise();
}

void NativeAd::RequestLoad(const std::string& id) { adInstance->LoadAd(RequestFor(id)); }

platform::NativeAdRequest NativeAd::RequestFor(const std::string& id) const {
  return {.adUnitId = id,
          .layoutName = layoutName,
          .aspectRatio = static_cast<int>(desiredAspectRatio),
          .scaleType = static_cast<int>(desiredScaleType),
          .showCloseAfterSeconds = showCloseButtonAfterSeconds,
          .enableCloseAfterSeconds = enableCloseButtonAfterSeconds,
          .mediaAllowed = isSupportMedia};
}

void NativeAd::TakeFreshLoad() {
  // Set before the event, so a listener already finds the creative held.
  isCanShowAd = true;
  Raise(AdEvent::LoadAvaiable);
  if (showOnLoaded) ShowAd();
}

Routine NativeAd::IELoadAd(ResultCallback callback, std::string item, float timeOut) {
  // Installed before the load starts, so that an event raised during LoadAd reaches it too.
  oneShot = std::move(callback);
  if (!item.empty()) itemName = item;
  if (!isCanShowAd) LoadAd();
  for (float elapsed = 0; Status != AdEvent::LoadAvaiable;) {
    if (elapsed >= timeOut || Status == AdEvent::LoadNotAvaiable) {
      // If the time runs out in the same frame as the load fails, the timeout is what gets
      // reported.
      Raise(elapsed >= timeOut ? AdEvent::LoadTimeOut : AdEvent::LoadNotAvaiable);
      co_return;
    }
    // Adds up frame times, so the limit is met at the first frame that reaches or passes it.
    elapsed += Time::Delta();
    co_await NextFrame{};
  }
  if (showOnLoaded) ShowAd();
  while (IsPresenting()) co_await NextFrame{};
}

Routine NativeAd::IEShowAd(ResultCallback callback, std::string item) {
  oneShot = std::move(callback);
  if (!item.empty()) itemName = item;
  if (isCanShowAd) ShowAd();
  while (IsPresenting()) co_await NextFrame{};
}

// --- The plug-in's messages ---

void NativeAd::OnAdLoaded(const std::string& json) {
  if (!AcceptsLoadCallbacks()) return;
  // A message that cannot be parsed still counts as a loaded ad; it only lacks the details.
  const Json response = Json::TryParse(json).value_or(Json());
  // A blank network name keeps the previous one.
  if (std::string network = response["mediationName"].Text(); !network.empty()) adapterName = std::move(network);

  const std::string reason = response["replacementReason"].Text();
  // A replacement leaves the status alone and raises nothing, because an ad is still on screen; it
  // is only logged.
  if (!IsReplacement(reason)) return TakeFreshLoad();
  Info("Background replacement loaded; previous shown ad was kept until atomic swap.");
  // The reason "clicked", in any case, is logged as a swap and others as a refresh; the ad unit
  // falls back to the id last requested.
  AdManager::LogFirebaseCreativeEvent(Core::EqualsIgnoringCase(reason, "clicked") ? "swap" : "refresh", placementName,
                                      format.word, Core::IfBlank(response["adUnitId"].Text(), CurrentAdUnitId()),
                                      adapterName, reason);
}

void NativeAd::OnAdFailedToLoad(const std::string&) {
  if (!AcceptsLoadCallbacks()) return;
  isCanShowAd = false;
  // Moves on before retrying, so the id that failed is not asked again in this walk.
  ++currentAdIndex;
  TryCurrentId();
}

void NativeAd::OnAdLoadTelemetry(const std::string& json) {
  AdManager::LogAdapterLoadTelemetry(json, placementName, format.word);
}

void NativeAd::OnAdDestroyed(const std::string&) {
  isCanShowAd = false;
  Raise(AdEvent::None);
}

void NativeAd::OnAdExpired(const std::string&) {
  isCanShowAd = false;
  // Leaving a loaded status for LoadRequest also means that, by the base rule, the creative
  // arriving next is taken as a fresh load and not as a replacement.
  Raise(AdEvent::LoadRequest);
  Info("Cached native ad reached its one-hour TTL; native replacement started.");
}

void NativeAd::OnAdPaid(const std::string& json) {
  if (json.empty()) return;
  LogPaidMessage(json);
  // A payment that cannot be read or reported ends here and does not disturb the ad.
  Attempt(format.paidError, [&] { ReportPaid(json); });
}

void NativeAd::ReportPaid(const std::string& json) {
  const Json value = Json::Parse(json);
  // Micros are millionths: 12500 becomes 0.0125.
  const double revenue = static_cast<double>(value["valueMicros"].Integer()) / 1e6;
  const std::string currency = Core::IfBlank(value["currencyCode"].Text(), "USD");
  const std::string network = AdNetworkNames::CleanName(adapterName);
  Log::Info("{}Ad paid event: {} {} (precision: {}) via {}", LogPrefix(), revenue, currency,
            value["precision"].Integer(), PayerText(network));

  // The context is optional; without one, the format's own word serves as the ad type.
  const Tracking::AdRevenueContext* context = RevenueContext ? &*RevenueContext : nullptr;
  const std::string adUnit = Core::IfBlank(value["adUnitId"].Text(), placementName);
  const std::string adType = context ? context->PlacementFormat() : format.word;
  platform::TextMap parameters{
      {"ad_unit", adUnit}, {"placement", itemName}, {"ad_type", adType}, {"adapter_class", adapterName}};
  // Applied after the basic parameters are filled in, and before they are moved into the report.
  if (context) context->Apply(parameters);
  Tracking::AdRevenueReporter::Report({network, currency, revenue}, std::move(parameters));
  // Analytics is told only if its manager exists; the report above does not depend on it.
  if (const auto analytics = Tracking::FirebaseManager::Instance()) {
    analytics->OnAdRevenuePaidEvent(revenue, currency, network, adUnit, itemName, adType, attemptId, context);
  }
}

// --- Results ---

bool NativeAd::IsPresenting() const {
  // A click takes the status out of this set, which ends the coroutines' wait;
  // IsNativeOverlayShowing counts it as well.
  return Status == AdEvent::ShowRequest || Status == AdEvent::Show || Status == AdEvent::ShowSuccess;
}

void NativeAd::Raise(AdEvent event) {
  // Stored first, so a callback that reads the status sees the new one.
  Status = event;
  Deliver(event);
}

void NativeAd::Deliver(AdEvent event) {
  // A copy, because the callback may replace itself.
  if (const ResultCallback callback = oneShot) Attempt(format.oneShotError, [&] { callback(event); });
  // Works on a snapshot, so listeners may come or go during delivery, and each has its own
  // Attempt, so one that throws does not silence the rest.
  for (const auto& listener : onResult.Snapshot()) Attempt(format.listenerError, [&] { listener(event); });
  // Dropped only after delivery, so the callback still hears the event that ends its request.
  if (EndsRequest(event)) oneShot = nullptr;
}

// --- Logging ---

void NativeAd::Info(std::string_view text) const { Log::Info("{}{}", LogPrefix(), text); }
void NativeAd::Warn(std::string_view text) const { Log::Warning("{}{}", LogPrefix(), text); }
void NativeAd::Error(std::string_view text) const { Log::Error("{}{}", LogPrefix(), text); }

bool NativeAd::Attempt(const char* failure, const std::function<void()>& action) const {
  try {
    action();
    return true;
  } catch (...) {
    if (failure) Warn(failure + Core::CaughtMessage());
    return false;
  }
}

}  // namespace ZelvoSDK::Ads

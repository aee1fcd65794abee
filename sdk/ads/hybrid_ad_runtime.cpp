// The placement table, and the walk down a placement's candidates until one fills.
#include "sdk/ads/hybrid_ad_runtime.h"

#include <algorithm>

#include "engine/core/random.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/game_config.h"
#include "sdk/core/text.h"

namespace ZelvoSDK::Ads {

HybridAdRuntime::HybridAdRuntime(AdManager& owner, AdConfigList& config, ObjectRef runtimeRoot)
    : owner(owner),
      config(config),
      runtimeRoot(std::move(runtimeRoot)),
      preferNativeBanner(GameConfig::Get().UseBannerNative) {
  // Blank keys are skipped, and of keys that differ only in case the first wins. The pointers kept
  // in the map stay valid because a deque does not move its elements when it grows at the end.
  for (AdPlacementConfig& placement : config.placements) {
    if (Core::IsBlank(placement.key) || Has(placement.key)) continue;
    placement.firstOpenStartSession = std::max(1, placement.firstOpenStartSession);
    statesByKey[engine::ToLower(placement.key)] = &states.emplace_back(placement);
  }
}

// The flags and the key table go first, so a callback raised by the teardown finds no placement to
// load or show.
void HybridAdRuntime::DestroyAll() {
  sdkReady = fullPending = fullShowing = false;
  fullOwner = nullptr;
  statesByKey.clear();
  for (State& state : states) {
    state.CancelTimers();
    state.Discard();
    state.DestroyRetained();
  }
}

HybridAdRuntime::State* HybridAdRuntime::TryGet(std::string_view key) const {
  const auto found = statesByKey.find(engine::ToLower(key));
  return found == statesByKey.end() ? nullptr : found->second;
}

bool HybridAdRuntime::IsReady(std::string_view key) const {
  const State* state = TryGet(key);
  return state && state->Ready && !(state->IsFull() && state->ShowRequested) && !state->Current.IsStale();
}

std::string HybridAdRuntime::FirstKey(AdPlacementFormat format, StandardAdFormat standard) const {
  for (const State& state : states) {
    const bool matches = standard == StandardAdFormat::None || state.Config.standardFormat == standard;
    // The states outlast DestroyAll, so the key is looked up too; after it, the answer is empty.
    if (state.Is(format) && matches && Has(state.Config.key)) return state.Config.key;
  }
  return {};
}

// --- When a load may start ---

bool HybridAdRuntime::IsBlocked() const {
  // Consent is asked about only once the SDK is ready. Before that it does not block a load, so
  // Load can note it as pending instead of dropping it.
  return GameConfig::Get().InReview || owner.IsPrivacyFlowActive() || (sdkReady && !owner.CanRequestAds());
}

bool HybridAdRuntime::IsSessionBlocked(const State& state) const {
  // With a start session of 3, sessions 1 and 2 are blocked and 3 is not.
  return state.Config.firstOpen && owner.CurrentSessionNumber < state.Config.firstOpenStartSession;
}

/// A pending request has the network to itself, but for a banner that is waiting to appear. Behind an ad on screen,
/// only full-screen placements load.
bool HybridAdRuntime::IsHeldBack(const State& state) const {
  if (fullShowing) return !state.IsFull();
  const bool mayWait = state.IsFull() || (state.Is(AdPlacementFormat::Banner) && state.PersistentShow);
  return fullPending && !(mayWait && state.ShowAfterLoad);
}

void HybridAdRuntime::Load(std::string_view key) {
  State* state = TryGet(key);
  if (!state) return LogFlow(key, {"load_failed", "invalid_placement"});

  // Without this, a standard ad that can no longer be shown would still count as Ready, and the
  // next check would refuse to replace it.
  if (state->HoldsUnshown(LoadedSource::Standard) && state->Current.IsStale()) {
    state->Ready = false;
    state->Current.Destroy();
  }
  if (state->Loading || state->Ready || state->ShowRequested || state->Retry.IsPending()) return;
  if (IsBlocked() || IsSessionBlocked(*state)) return;

  // A blocked load has already returned without being noted; one that merely has to wait is
  // remembered here for a later resume.
  state->PendingLoad = !sdkReady || IsHeldBack(*state);
  if (state->PendingLoad) return LogFlow(*state, {"load_deferred", sdkReady ? "full_ad_busy" : "sdk_not_ready"});
  StartWaterfall(*state, {"load_requested"});
}

void HybridAdRuntime::SetSdkReady() {
  if (!std::exchange(sdkReady, true)) ResumeEligibleLoads();
}

void HybridAdRuntime::ResumeEligibleLoads() {
  for (State& state : states) {
    // The conditions are tested afresh for each placement, because a load can call out and change
    // them.
    if (sdkReady && state.WantsCreative() && !IsBlocked()) Load(state);
  }
}

void HybridAdRuntime::ResumeDeferredInlineLoads() {
  for (State& state : states) {
    if (state.Config.firstOpen) continue;
    if (state.Ready && state.ShowAfterLoad) ShowReady(state);
    if (!state.Loading && !state.Ready && state.WantsCreative()) Load(state);
  }
}

// --- The waterfall ---

void HybridAdRuntime::StartWaterfall(State& state, const FlowStep& step) {
  state.Loading = true;
  state.CandidateIndex = 0;
  // From here on, answers to the previous walk carry an old generation and are ignored.
  ++state.Generation;
  LogFlow(state, step);
  TryCandidate(state, state.Generation);
}

void HybridAdRuntime::TryCandidate(State& state, int generation) {
  if (generation != state.Generation) return;
  const List<Candidate> candidates = CandidatesOf(state.Config);
  if (!candidates.HasIndex(state.CandidateIndex)) return CandidatesExhausted(state);
  const Candidate& candidate = candidates[state.CandidateIndex];

  // Behind a full-screen ad the client may not be able to answer, so no load times out there.
  state.CandidateTimeout.StartPatiently(
      owner, std::max(1.F, config.loadTimeoutSeconds), [this] { return fullShowing; },
      [this, &state, ticket = state.CurrentTicket()] { CandidateFailed(state, ticket, "timeout"); });
  LogFlow(state, {"candidate_requested", candidate.native ? "native" : "standard", candidate.id});

  state.Current.Destroy();
  // Taken before the load, because a client may answer within the call. If it then throws, the
  // exception is judged by the ticket that the load began with.
  const Ticket ticket = state.CurrentTicket();
  try {
    candidate.native ? LoadNative(state, candidate.id) : LoadStandard(state, candidate.id);
  } catch (...) {
    CandidateFailed(state, ticket, Core::CaughtMessage());
  }
}

void HybridAdRuntime::LoadNative(State& state, const std::string& id) {
  const AdPlacementConfig& placement = state.Config;
  // Key "shop", generation 2 and the first candidate give the name "ZLAds_shop_g2_c0".
  const NativeAdSetup setup{
      .placementName = fmt::format("ZLAds_{}_g{}_c{}", placement.key, state.Generation, state.CandidateIndex),
      .itemName = placement.key,
      .androidIds = {id},
      .layoutName = placement.nativeLayoutName,
      .aspectRatio = placement.mediaAspectRatio,
      .scaleType = placement.imageScaleType,
      .attemptId = state.Generation,
  };
  const Ref<NativeAd> native = state.Current.Native = Creative::CreateNative(placement, setup, runtimeRoot);
  state.Current.SetSlot(state.Slot);
  // Listening starts before LoadAd, so a result raised during that call is not missed.
  native->onResult.Listen(*this, [this, &state, ticket = state.CurrentTicket()](NativeAdEvent event) {
    OnNativeEvent(state, ticket, event);
  });
  native->LoadAd();
}

void HybridAdRuntime::LoadStandard(State& state, const std::string& id) {
  const Ticket ticket = state.CurrentTicket();
  // Stored before Load, so an answer within that call finds the handle that the network name is
  // logged from.
  state.Current.Standard = std::make_shared<StandardHandle>(&owner, state.Config, id, state.Slot, state.Generation);
  state.Current.Standard->Load(
      [this, &state, ticket] { CandidateLoaded(state, ticket, LoadedSource::Standard); },
      [this, &state, ticket](const std::string& error) { CandidateFailed(state, ticket, error); });
}

void HybridAdRuntime::CandidateLoaded(State& state, Ticket ticket, LoadedSource source) {
  // A second answer after a success stops here too, because the first one cleared Loading.
  if (ticket != state.CurrentTicket() || !state.Loading) return;
  state.CandidateTimeout.Cancel();
  state.Loading = false;
  state.Ready = true;
  state.Current.Source = source;
  state.RetryAttempt = 0;
  if (state.Refreshing) state.ShowAfterLoad = state.PersistentShow;

  LogFlow(state, {.lifecycle = "loaded", .result = state.Current.SourceWord(), .network = state.Current.NetworkName()});
  owner.NotifyLoaded(state.Config);
  // Read after NotifyLoaded, so a listener that hides the placement there prevents the show.
  if (state.ShowAfterLoad) ShowReady(state);
}

void HybridAdRuntime::CandidateFailed(State& state, Ticket ticket, const std::string& reason) {
  if (ticket != state.CurrentTicket() || !state.Loading) return;
  state.CandidateTimeout.Cancel();
  LogFlow(state, {"candidate_failed", reason});
  ++state.CandidateIndex;
  state.Current.Destroy();
  // The next candidate starts from a timer, and TryCandidate checks the generation again, since
  // the placement may have been hidden or restarted in between.
  state.NextCandidate.Start(owner, 0, [this, &state, ticket] { TryCandidate(state, ticket.generation); });
}

void HybridAdRuntime::CandidatesExhausted(State& state) {
  // A failed refresh leaves the old ad in use, so neither the request nor the retry handling below
  // applies.
  if (state.Refreshing) return KeepOldCreative(state, "all_candidates_failed_kept_old");

  state.Loading = state.ShowAfterLoad = false;
  LogFlow(state, {"load_failed", "all_candidates_failed"});
  const RequestCallbacks request = EndRequest(state);
  if (state.Config.preload || state.PersistentShow) ScheduleRetry(state);
  if (state.IsFull()) ResumeDeferredInlineLoads();
  // The caller hears last, because its callback may start a new request and must find this one
  // ended.
  request.Reject(AdShowResult::NoFill);
}

void HybridAdRuntime::ScheduleRetry(State& state) {
  if (state.Retry.IsPending() || !sdkReady || IsBlocked() || IsSessionBlocked(state)) return;
  // With a base of 5 and a maximum of 60 the delays run 5, 10, 20, 40, 60, 60 seconds before
  // jitter. The exponent stops at 10, which keeps the shift in range however long the failures
  // last.
  const float backOff = config.retryBaseDelaySeconds * static_cast<float>(1 << std::min(state.RetryAttempt++, 10));
  const float jitter = engine::Random::Get().Float(0.85F, 1.15F);
  // The jitter is applied after the limits, so a cap of 60 can become 51 to 69 seconds.
  const float delay = jitter * std::max(1.F, std::min(config.retryMaxDelaySeconds, backOff));
  state.Retry.Start(owner, delay, [this, &state] { Load(state); });
}

// --- What native instances report ---

void HybridAdRuntime::OnNativeEvent(State& state, Ticket ticket, NativeAdEvent event) {
  if (ticket != state.CurrentTicket()) return;
  // Instances that go down with the façade report it before DestroyAll runs, and must not be replaced.
  if (!runtimeRoot->IsActiveInHierarchy()) return;
  const bool isBanner = state.Is(AdPlacementFormat::Banner);
  switch (event) {
    using enum NativeAdEvent;
    case LoadAvaiable: return CandidateLoaded(state, ticket, LoadedSource::Native);
    case LoadNotAvaiable:
    case LoadTimeOut: return CandidateFailed(state, ticket, engine::NameOf(event));
    case Show:
    case ShowSuccess: return OnShown(state);
    case ShowFailed: return OnShowFailed(state, "native_show_failed");
    case LoadRequest: return state.IsFull() ? OnNativeExpired(state) : OnNativeInlineDestroyed(state);
    case Destroyed: return OnNativeInlineDestroyed(state);
    case None:
      // For the placement that owns the full-screen show this event is its end. For inline formats
      // other than banners it means that the ad is gone.
      if (fullShowing && fullOwner == &state) return OnClosed(state);
      if (!isBanner) OnNativeInlineDestroyed(state);
      return;
    case Click:
      LogFlow(state, {"clicked", "native"});
      if (!isBanner) owner.NotifyClicked(state.Config);
      return;
    case ShowRequest: return;
  }
}

void HybridAdRuntime::OnNativeExpired(State& state) {
  if (!state.HoldsUnshown(LoadedSource::Native)) return;
  // Discarded before Load, which returns early while the placement is ready.
  state.Discard();
  LogFlow(state, {"native_invalidated", "expired"});
  if (state.Config.preload) Load(state);
}

}  // namespace ZelvoSDK::Ads

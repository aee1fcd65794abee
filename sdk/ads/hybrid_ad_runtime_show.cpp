// Showing a creative, and a full-screen request's way from its acceptance to its one result.
#include <algorithm>

#include "sdk/ads/ad_manager.h"
#include "sdk/ads/hybrid_ad_runtime.h"
#include "sdk/core/safe_callbacks.h"
#include "sdk/core/text.h"

namespace ZelvoSDK::Ads {
namespace {

// Taken when a show starts, so the position and generation it records belong to that show.
Tracking::AdRevenueContext ContextOf(const PlacementState& state) {
  const AdPlacementConfig& placement = state.Config;
  // Full-screen is tested first, so such a placement reports "fullscreen" even if it has a slot;
  // the configured standard position counts only when neither applies.
  const std::string screenPosition = state.IsFull() ? "fullscreen"
                                     : state.Slot   ? "custom_slot"
                                                    : engine::NameOf(placement.standardPosition);
  return Tracking::AdRevenueContext(placement.key, state.Position, engine::NameOf(placement.format),
                                    state.Current.SourceWord(), screenPosition, state.Generation);
}

}  // namespace

// --- Requests ---

void HybridAdRuntime::ShowFull(std::string_view key, const std::string& position, RequestCallbacks callbacks) {
  State* state = TryGet(key);
  // The three checks come before any change to the state, so a refused request leaves the
  // placement and the current owner of the screen as they were.
  if (!state || !state->IsFull()) return callbacks.Reject(AdShowResult::InvalidPlacement);
  if (IsFullBusy()) return callbacks.Reject(AdShowResult::Busy);
  if (IsBlocked() || IsSessionBlocked(*state)) return callbacks.Reject(AdShowResult::Blocked);

  state->Position = position;
  state->Request = std::move(callbacks);
  // The screen is reserved from acceptance on, not from the show, so a second request is refused
  // as busy while this one still loads.
  state->ShowAfterLoad = fullPending = true;
  fullOwner = state;

  if (state->Current.IsStale()) {
    // Clearing Ready sends the request to Load below instead of showing the creative just
    // destroyed; the request itself stays pending.
    state->Ready = false;
    state->Current.Destroy();
    LogFlow(*state, {"cache_expired", "standard_app_open"});
  }
  state->Ready ? ShowReady(*state) : Load(*state);
}

/// Frees the screen if the request is this placement's, and hands over the callbacks for the caller to answer last.
RequestCallbacks HybridAdRuntime::EndRequest(State& state) {
  // A placement that does not own the screen must not release it for the one that does; only its
  // own callbacks are taken.
  if (fullOwner == &state) {
    fullOwner = nullptr;
    fullPending = fullShowing = state.ShowAfterLoad = false;
  }
  // The exchange leaves an empty request behind, so a second ending cannot answer the same caller
  // again.
  return std::exchange(state.Request, {});
}

void HybridAdRuntime::CancelPendingFull(std::string_view key) {
  State* state = TryGet(key);
  // Once the ad has reported itself shown, its closing ends the request, so there is nothing left
  // to cancel.
  if (!state || fullOwner != state || state->ShowNotified) return;
  // Emptied first, so that OnShowFailed below has no caller left to answer.
  state->Request = {};
  if (fullShowing) return OnShowFailed(*state, "show_callback_timeout");

  // Only the claim on the screen ends here; unlike an abandoned request, this one keeps its
  // creative or its load for later use.
  EndRequest(*state);
  LogFlow(*state, {"show_cancelled", "app_background"});
  ResumeDeferredInlineLoads();
}

void HybridAdRuntime::AbandonPendingFull(std::string_view key) {
  State* state = TryGet(key);
  if (!state || !state->IsFull() || fullShowing) return;
  // The returned callbacks are dropped on purpose of the call: an abandoned request gets no
  // result.
  EndRequest(*state);
  state->PendingLoad = false;
  state->CancelTimers();
  state->Discard();
  LogFlow(*state, {"show_cancelled", "abandoned_after_timeout"});
  ResumeDeferredInlineLoads();
}

void HybridAdRuntime::SetFullCloseTiming(std::string_view key, int showAfterSeconds, int enableAfterSeconds) {
  State* state = TryGet(key);
  if (!state || !state->IsFull()) return;
  // Negative times count as 0, so -5 means at once.
  state->Config.showCloseButtonAfterSeconds = std::max(0, showAfterSeconds);
  state->Config.enableCloseButtonAfterSeconds = std::max(0, enableAfterSeconds);

  // The plug-in takes the timings with a load.
  if (!state->HoldsUnshown(LoadedSource::Native)) return;
  state->Discard();
  Load(*state);
}

// --- The show step, for every format ---

void HybridAdRuntime::ShowReady(State& state) {
  if (!state.Ready || state.ShowRequested || IsBlocked()) return;
  // An inline ad gives way to a full-screen one. It returns before ShowRequested is set, so a
  // later call can still show the same creative.
  if (!state.IsFull() && IsFullBusy()) {
    state.ShowAfterLoad = true;
    return;
  }
  if (state.Is(AdPlacementFormat::MREC)) UpdateMrecBannerAvoidance();

  // ShowNotified starts again at false, so that OnShown accepts one report for this show.
  state.ShowAfterLoad = state.ShowNotified = false;
  state.ShowRequested = true;
  state.DisplayContext = ContextOf(state);
  // The context is set before the show starts, so a payment reported during it can already be
  // attributed.
  state.Current.SetRevenueContext(*state.DisplayContext);
  // Only a refresh has an old creative to fall back on; OnShown and OnShowFailed both cancel this
  // timeout.
  if (state.Refreshing) StartSwapTimeout(state);
  LogFlow(state, {"show_requested", state.Current.SourceWord()});
  if (state.IsFull()) {
    // From here AbandonPendingFull leaves the request alone, and CancelPendingFull ends it as a
    // failed show.
    fullShowing = true;
    fullPending = false;
  }

  try {
    if (state.Current.Source == LoadedSource::Standard) return ShowStandard(state);
    if (!state.Current.Native) return OnShowFailed(state, "missing_native_bridge");
    state.Current.SetSlot(state.Slot);
    state.Current.Native->ShowAd();
  } catch (...) {
    // An exception from either kind of show ends like a reported failure, so the screen is freed
    // and the caller answered.
    OnShowFailed(state, Core::CaughtMessage());
  }
}

void HybridAdRuntime::ShowStandard(State& state) {
  // Ties each callback to the generation at the time of the show: one made in generation 4 does
  // nothing once the state is at 5. The state is held by reference, so it must outlive the
  // callbacks.
  const auto duringThisShow = [this, &state](auto step) {
    return [this, &state, step, generation = state.Generation](const auto&... args) {
      if (state.Generation == generation) (this->*step)(state, args...);
    };
  };
  state.Current.Standard->Show(duringThisShow(&HybridAdRuntime::OnShown), duringThisShow(&HybridAdRuntime::OnClosed),
                               duringThisShow(&HybridAdRuntime::OnRewardEarned),
                               duringThisShow(&HybridAdRuntime::OnShowFailed));
}

// --- How a show goes on ---

void HybridAdRuntime::OnShown(State& state) {
  // The exchange marks the first report and turns away repeats; without a requested show it is not
  // reached, and the mark stays unchanged.
  if (!state.ShowRequested || std::exchange(state.ShowNotified, true)) return;
  state.SwapTimeout.Cancel();
  // The retained creative goes only now that the new one is up; until then a failed swap could
  // return to it.
  state.DestroyRetained();
  if (state.Is(AdPlacementFormat::Banner)) UpdateMrecBannerAvoidance();
  if (state.Is(AdPlacementFormat::MREC)) state.Current.UpdateVisiblePlacement();

  LogFlow(state, {"shown", state.Current.SourceWord()});
  owner.NotifyShown(state.Config);
  ScheduleInlineRefresh(state);
}

/// The reward is the request's result, although its ad stays on screen until it is closed.
void HybridAdRuntime::OnRewardEarned(State& state) {
  // Taking the request out here leaves OnClosed nothing to complete. The screen stays owned until
  // then.
  const RequestCallbacks request = std::exchange(state.Request, {});
  Core::SafeCallbacks::Invoke(request.Reward);
  Core::SafeCallbacks::Invoke(request.Complete, AdShowResult::Rewarded);
}

void HybridAdRuntime::OnClosed(State& state) {
  // The screen is freed before the callbacks run, so a caller that asks for another ad from its
  // Complete is not refused because of this one.
  const RequestCallbacks request = EndRequest(state);
  LogFlow(state, {"closed", state.Current.SourceWord()});
  state.CancelTimers();
  state.Discard();

  const AdPlacementConfig& placement = state.Config;
  // A first-open placement is not loaded again, whatever its other settings say.
  if (!placement.firstOpen && (placement.preload || placement.reloadAfterClose)) Load(state);
  owner.NotifyClosed(placement);
  if (state.IsFull()) ResumeDeferredInlineLoads();
  Core::SafeCallbacks::Invoke(request.Complete, AdShowResult::Closed);
}

void HybridAdRuntime::OnShowFailed(State& state, const std::string& error) {
  state.RefreshTimer.Cancel();
  state.SwapTimeout.Cancel();
  // A failed refresh returns before the request is ended or the creative discarded.
  if (state.Refreshing) return KeepOldCreative(state, "show_failed_kept_old:" + error);

  const RequestCallbacks request = EndRequest(state);
  LogFlow(state, {"show_failed", error});
  state.Discard();
  if (state.Config.preload || state.Config.reloadAfterClose || state.PersistentShow) ScheduleRetry(state);
  if (state.IsFull()) ResumeDeferredInlineLoads();
  // Answered last, after the state is settled, because the caller may start a new request at once.
  request.Reject(AdShowResult::Failed);
}

}  // namespace ZelvoSDK::Ads

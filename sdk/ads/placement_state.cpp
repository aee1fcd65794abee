/*
 * Puts a placement's ad ids in the order in which a load tries them, logs its steps, and moves its
 * creatives between Current and Retained. A refresh starts with Retain, which frees Current for
 * the new load, and ends with either DestroyRetained or RestoreRetained. Discard advances
 * Generation, so a ticket taken earlier no longer equals CurrentTicket.
 */
#include "sdk/ads/placement_state.h"

#include <algorithm>

#include "sdk/ads/game_config.h"
#include "sdk/core/safe_callbacks.h"
#include "sdk/core/text.h"
#include "sdk/tracking/firebase_manager.h"

namespace ZelvoSDK::Ads {
namespace {

// A null state stands for a key without a placement: its texts are then empty and its numbers -1.
void WriteFlow(std::string_view key, const FlowStep& step, const PlacementState* state) {
  using engine::NameOf;
  Log::Info("[HybridAds] {} {} {}", key, step.lifecycle, step.result);
  Tracking::ParameterMap parameters{
      {"placement", std::string(key)},
      {"position", state ? state->Position : ""},
      {"format", state ? NameOf(state->Config.format) : ""},
      {"standard_format", state ? NameOf(state->Config.standardFormat) : ""},
      {"source", state ? NameOf(state->Current.Source) : ""},
      {"lifecycle", step.lifecycle},
      {"result", step.result},
      {"unit_id", step.unitId},
      {"candidate_index", state ? state->CandidateIndex : -1},
      {"attempt_id", state ? state->Generation : -1},
      {"network", step.network},
  };
  if (state && state->DisplayContext && (step.lifecycle == "show_requested" || step.lifecycle == "shown")) {
    state->DisplayContext->Apply(parameters);
  }
  Tracking::LogEvent("ad_flow_event", std::move(parameters));
}

}  // namespace

void LogFlow(const PlacementState& state, const FlowStep& step) { WriteFlow(state.Config.key, step, &state); }

void LogFlow(std::string_view unknownKey, const FlowStep& step) { WriteFlow(unknownKey, step, nullptr); }

List<Candidate> CandidatesOf(const AdPlacementConfig& placement) {
  const bool nativeFirst = placement.format != AdPlacementFormat::Banner || GameConfig::Get().UseBannerNative;
  List<Candidate> candidates;
  for (int i = 0; i < std::max(placement.NativeIds().Count(), placement.StandardIds().Count()); ++i) {
    // Natives a, b and standard x give a, x, b, or x, a, b for a banner with UseBannerNative off.
    // A blank or absent id is passed over without ending the list.
    for (const bool native : {nativeFirst, !nativeFirst}) {
      const List<std::string>& ids = native ? placement.NativeIds() : placement.StandardIds();
      if (ids.HasIndex(i) && !Core::IsBlank(ids[i])) candidates.push_back({native, std::string(engine::Trim(ids[i]))});
    }
  }
  return candidates;
}

void RequestCallbacks::Reject(AdShowResult result) const {
  Core::SafeCallbacks::Invoke(Fail);
  Core::SafeCallbacks::Invoke(Complete, result);
}

void PlacementState::Discard() {
  // Advanced before Destroy, so that an answer arriving during the teardown is already stale.
  ++Generation;
  Loading = Ready = ShowRequested = ShowNotified = false;
  CandidateTimeout.Cancel();
  Current.Destroy();
}

void PlacementState::CancelTimers() {
  for (AdTimer* timer : {&Retry, &CandidateTimeout, &NextCandidate, &RefreshTimer, &SwapTimeout}) timer->Cancel();
}

void PlacementState::Retain() {
  // The exchange leaves Current empty, so a later Discard can't destroy the creative that is still
  // on screen.
  Retained = std::exchange(Current, {});
  Refreshing = true;
  Ready = ShowRequested = ShowNotified = false;
}

void PlacementState::RestoreRetained() {
  // Has to come first: after the exchange it would destroy the old creative, and it would clear
  // the flags set below.
  Discard();
  Current = std::exchange(Retained, {});
  Refreshing = ShowAfterLoad = false;
  // With nothing retained the source is None, and all three flags end up false.
  Ready = ShowRequested = ShowNotified = Current.Source != LoadedSource::None;
}

void PlacementState::DestroyRetained() {
  Refreshing = false;
  Retained.Destroy();
}

}  // namespace ZelvoSDK::Ads

// The engine room behind AdManager: it takes every placement through loading, showing, refreshing and retrying.
//
// Its callers' callbacks and the ad clients re-enter it, so three rules hold throughout: a placement's flags are
// settled before any callback runs; every answer carries the generation that it was asked under; and the generation
// moves on before a creative is destroyed.
#pragma once

#include <deque>
#include <map>

#include "sdk/ads/placement_state.h"

namespace ZelvoSDK::Ads {

/// Keys are compared ignoring case. An operation on an unknown key does nothing, unless it says otherwise.
class HybridAdRuntime : public engine::Referent {
 public:
  using State = PlacementState;
  using StandardHandle = Ads::StandardHandle;
  using LoadedSource = Ads::LoadedSource;

  /// `owner` hosts the timers; it and `config` must outlive the runtime. Native instances go under `runtimeRoot`.
  HybridAdRuntime(AdManager& owner, AdConfigList& config, ObjectRef runtimeRoot);

  // --- The table and its loads: hybrid_ad_runtime.cpp ---

  bool Has(std::string_view key) const { return TryGet(key) != nullptr; }
  State* TryGet(std::string_view key) const;
  bool IsReady(std::string_view key) const;
  /// The earliest placement of that format; empty when there is none. StandardAdFormat::None matches any.
  std::string FirstKey(AdPlacementFormat format, StandardAdFormat standard) const;

  /// Walks the placement's candidates, now or as soon as the network and the full-screen ads allow.
  void Load(std::string_view key);
  void SetSdkReady();
  void ResumeEligibleLoads();
  /// Afterwards no key is known.
  void DestroyAll();

  // --- Full-screen requests and the show step: hybrid_ad_runtime_show.cpp ---

  bool IsFullShowing() const { return fullShowing; }
  bool IsFullBusy() const { return fullPending || fullShowing; }

  /// `Complete` gets exactly one result, perhaps at once, unless the request is cancelled or abandoned.
  void ShowFull(std::string_view key, const std::string& position, RequestCallbacks callbacks);
  /// Ends this placement's request unless its ad has appeared. A running load goes on.
  void CancelPendingFull(std::string_view key);
  /// Ends this placement's request and throws its load away, unless a full-screen ad is showing.
  void AbandonPendingFull(std::string_view key);
  void SetFullCloseTiming(std::string_view key, int showAfterSeconds, int enableAfterSeconds);

  // --- Inline placements: hybrid_ad_runtime_inline.cpp. Full-screen placements are ignored. ---

  /// Wants the placement on screen until it is hidden. Without a slot or a position, the earlier ones stay.
  void ShowInlineAt(std::string_view key, const ObjectRef& slot, std::string_view position);
  void ShowInline(std::string_view key, const ObjectRef& slot = {}) { ShowInlineAt(key, slot, {}); }
  void Hide(std::string_view key);

  void RegisterSlot(std::string_view key, const ObjectRef& slot);
  void UnregisterSlot(std::string_view key, const ObjectRef& slot, bool hide);
  void RefreshSlot(std::string_view key);

  void TickInlineLayout();
  /// How far medium rectangles keep from the edge that the banner lies on.
  int BannerInsetPixels() const;
  std::optional<engine::Rect> TryGetMRECScreenRect() const;

  void RefreshInlinePolicy();
  void RefreshInlineNow(std::string_view key);

  /// Drops every creative, full-screen ones too, but remembers what was wanted for ResumeEligibleLoads.
  void PauseForPrivacy();

 private:
  using Ticket = State::Ticket;

  bool IsBlocked() const;
  bool IsSessionBlocked(const State& state) const;
  bool IsHeldBack(const State& state) const;
  void Load(const State& state) { Load(state.Config.key); }
  void ResumeDeferredInlineLoads();

  void StartWaterfall(State& state, const FlowStep& step);
  void TryCandidate(State& state, int generation);
  void LoadNative(State& state, const std::string& id);
  void LoadStandard(State& state, const std::string& id);
  void CandidateLoaded(State& state, Ticket ticket, LoadedSource source);
  void CandidateFailed(State& state, Ticket ticket, const std::string& reason);
  void CandidatesExhausted(State& state);
  void ScheduleRetry(State& state);
  void OnNativeEvent(State& state, Ticket ticket, NativeAdEvent event);
  void OnNativeExpired(State& state);

  RequestCallbacks EndRequest(State& state);
  void ShowReady(State& state);
  void ShowStandard(State& state);
  void OnShown(State& state);
  void OnRewardEarned(State& state);
  void OnClosed(State& state);
  void OnShowFailed(State& state, const std::string& error);

  State* TryGetInline(std::string_view key) const;
  void Hide(State& state);
  void UpdateMrecBannerAvoidance();
  void ScheduleInlineRefresh(State& state);
  void RefreshInlineAfter(State& state, int seconds);
  void StartSwapTimeout(State& state);
  void KeepOldCreative(State& state, const std::string& reason);
  void OnNativeInlineDestroyed(State& state);

  AdManager& owner;
  const AdConfigList& config;
  const ObjectRef runtimeRoot;

  /// In table order. They outlast DestroyAll, which a callback may reach while one of them is in use.
  std::deque<State> states;
  std::map<std::string, State*> statesByKey;  ///< By lower-cased key.

  bool sdkReady = false;
  bool fullPending = false;  ///< A request waits for its placement to load.
  bool fullShowing = false;  ///< Its show has been requested and has not ended.
  /// The placement of that request. No other may clear the two flags.
  const State* fullOwner = nullptr;

  bool preferNativeBanner;
  double nextInlineLayoutUpdate = 0;
  Vec2 lastInlineScreen{0, 0};
  engine::Rect lastInlineSafeArea;
};

}  // namespace ZelvoSDK::Ads

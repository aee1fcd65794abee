// Where one placement stands: its load, its creative, what is wanted of it, and its timers.
#pragma once

#include <optional>

#include "sdk/ads/ad_timer.h"
#include "sdk/ads/creative.h"

namespace ZelvoSDK::Ads {

/// One ad unit that a load can try.
struct Candidate {
  bool native = false;
  std::string id;
  bool operator==(const Candidate&) const = default;
};

/// The usable ids, trimmed: natives and standards in turn, natives first unless a banner is told otherwise.
List<Candidate> CandidatesOf(const AdPlacementConfig& placement);

/// Who waits for the end of a full-screen request.
struct RequestCallbacks {
  /// Tells `Fail`, then `Complete`.
  void Reject(AdShowResult result) const;

  std::function<void(AdShowResult)> Complete;
  std::function<void()> Reward, Fail;
};

struct PlacementState {
  /// What an answer was asked under. It is stale, and dropped, once the placement has moved on.
  struct Ticket {
    int generation, candidateIndex;
    bool operator==(const Ticket&) const = default;
  };

  explicit PlacementState(AdPlacementConfig& config) : Config(config) {}

  bool Is(AdPlacementFormat format) const { return Config.format == format; }
  bool IsFull() const { return Is(AdPlacementFormat::Full); }
  Ticket CurrentTicket() const { return {Generation, CandidateIndex}; }
  bool WantsCreative() const { return PendingLoad || Config.preload || ShowAfterLoad || PersistentShow; }
  bool HoldsUnshown(LoadedSource source) const { return Ready && !ShowRequested && Current.Source == source; }
  bool CanRefresh() const { return PersistentShow && Ready && !Loading && !Refreshing; }

  /// Makes every outstanding answer stale, then destroys the current creative or load.
  void Discard();
  void CancelTimers();

  // A refresh keeps the old creative on screen until the new one shows.
  void Retain();
  /// Discards the new creative and goes back to the old one.
  void RestoreRetained();
  void DestroyRetained();

  AdPlacementConfig& Config;

  /// Advances whenever a load, show or creative is abandoned, restarted or replaced. Also the analytics attempt id.
  int Generation = 0;
  int CandidateIndex = 0;
  int RetryAttempt = 0;  ///< Since the last fill.

  bool Loading = false;
  bool PendingLoad = false;  ///< A load was deferred.
  bool Ready = false;        ///< `Current` has loaded; stays set while it shows.
  bool ShowRequested = false;
  bool ShowNotified = false;  ///< `Current` has reported being on screen.
  bool Refreshing = false;

  bool ShowAfterLoad = false;
  bool PersistentShow = false;  ///< Inline, and wanted on screen until it is hidden.

  Creative Current, Retained;
  ObjectRef Slot;
  std::string Position;
  std::optional<Tracking::AdRevenueContext> DisplayContext;
  RequestCallbacks Request;

  AdTimer Retry, CandidateTimeout, NextCandidate, RefreshTimer, SwapTimeout;
};

/// One step of a placement's life, for the log and for the analytics event "ad_flow_event".
struct FlowStep {
  std::string lifecycle, result, unitId, network;
};
void LogFlow(const PlacementState& state, const FlowStep& step);
void LogFlow(std::string_view unknownKey, const FlowStep& step);

}  // namespace ZelvoSDK::Ads

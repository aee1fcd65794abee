// The ad-revenue records that the attribution client has not taken yet. Each is delivered at least once.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "platform/attribution.h"
#include "platform/json.h"

namespace ZelvoSDK::Tracking {

using platform::AdRevenueData;

struct AdRevenueParameter {
  std::string key, value;
};

struct AdRevenueEntry {
  static AdRevenueEntry Capture(const AdRevenueData& data, const platform::TextMap& parameters);
  AdRevenueData Data() const { return {network, currency, revenue, mediation}; }
  platform::TextMap Parameters() const;

  std::string network, currency;
  int mediation = 0;
  double revenue = 0;
  std::vector<AdRevenueParameter> parameters;
};

struct AdRevenueJournal {
  platform::Json ToJson() const;
  /// Missing members keep their defaults; nothing when one has the wrong type.
  static std::optional<AdRevenueJournal> FromJson(const platform::Json& json);

  std::deque<AdRevenueEntry> entries;  ///< Oldest first.
};

/// What the outbox tells the disk after each change. Any call may throw; the outbox in memory is right either way.
class AdRevenueKeeper {
 public:
  virtual ~AdRevenueKeeper() = default;
  /// `journal` has gained its last `count` entries, which are on the disk when this returns.
  virtual void Added(const AdRevenueJournal& journal, size_t count) = 0;
  /// Before a send: what an earlier failure kept from the disk is written now.
  virtual void Settle(const AdRevenueJournal& journal) = 0;
  /// `journal` has lost its first entry, which was sent.
  virtual void Removed(const AdRevenueJournal& journal) = 0;
};

/// Whatever the keeper or `dispatch` throws passes to the caller.
class AdRevenueOutbox {
 public:
  /// Without a keeper, the records live in memory only.
  AdRevenueOutbox(AdRevenueJournal journal, std::unique_ptr<AdRevenueKeeper> keeper)
      : journal(std::move(journal)), keeper(std::move(keeper)) {}

  int Count() const { return static_cast<int>(journal.entries.size()); }
  void Enqueue(AdRevenueEntry entry);
  /// As many Enqueues, at the cost of one.
  void EnqueueAll(std::deque<AdRevenueEntry> entries);
  /// The oldest entry is on the disk before it is sent, and removed only after `dispatch` has returned.
  void DispatchOne(const std::function<void(const AdRevenueEntry&)>& dispatch);

 private:
  AdRevenueJournal journal;
  std::unique_ptr<AdRevenueKeeper> keeper;
};

}  // namespace ZelvoSDK::Tracking

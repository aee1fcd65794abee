// The ad-revenue records that the attribution client has not taken yet. Each is delivered at least once.
#pragma once

#include <deque>
#include <functional>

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

/// Whatever `save` or `dispatch` throws passes to the caller.
class AdRevenueOutbox {
 public:
  using Save = std::function<void(const AdRevenueJournal&)>;

  AdRevenueOutbox(AdRevenueJournal journal, Save save) : journal(std::move(journal)), save(std::move(save)) {}

  int Count() const { return static_cast<int>(journal.entries.size()); }
  void Enqueue(AdRevenueEntry entry);
  /// The oldest entry is saved before it is sent, and removed only after `dispatch` has returned.
  void DispatchOne(const std::function<void(const AdRevenueEntry&)>& dispatch);

 private:
  AdRevenueJournal journal;
  Save save;
};

}  // namespace ZelvoSDK::Tracking

/*
 * Keeps the waiting ad-revenue records in a queue, oldest first, and converts them to and from
 * JSON. Each change is made in memory first and then reported to the keeper, if there is one,
 * which reads the changed journal to update its copy. Records leave one at a time from the front.
 */
#include "sdk/tracking/ad_revenue_outbox.h"

namespace ZelvoSDK::Tracking {
namespace {

using platform::Json;

// A null passes as absent, but a wrong type does not: a revenue of "0.5" in quotes is refused.
bool IsAbsentOr(const Json& member, bool (Json::*isRightType)() const) {
  return member.IsNull() || (member.*isRightType)();
}

std::optional<AdRevenueEntry> ReadEntry(const Json& json) {
  if (!json.IsObject() || !IsAbsentOr(json["network"], &Json::IsText) || !IsAbsentOr(json["currency"], &Json::IsText) ||
      !IsAbsentOr(json["mediation"], &Json::IsInteger) || !IsAbsentOr(json["revenue"], &Json::IsNumber) ||
      !IsAbsentOr(json["parameters"], &Json::IsArray)) {
    return std::nullopt;
  }
  AdRevenueEntry entry{json["network"].Text(), json["currency"].Text(), static_cast<int>(json["mediation"].Integer()),
                       json["revenue"].Number()};
  for (const Json& parameter : json["parameters"].Items()) {
    // The key is the one member that must be there; a parameter without it rejects the whole
    // entry.
    if (!parameter["key"].IsText() || !IsAbsentOr(parameter["value"], &Json::IsText)) return std::nullopt;
    entry.parameters.push_back({parameter["key"].Text(), parameter["value"].Text()});
  }
  return entry;
}

Json WriteEntry(const AdRevenueEntry& entry) {
  Json::Array parameters;
  // An array of pairs, not one object, so the order of the parameters is kept.
  for (const auto& [key, value] : entry.parameters) parameters.push_back(Json::Object{{"key", key}, {"value", value}});
  return Json::Object{{"network", entry.network},
                      {"currency", entry.currency},
                      {"mediation", entry.mediation},
                      {"revenue", entry.revenue},
                      {"parameters", std::move(parameters)}};
}

}  // namespace

AdRevenueEntry AdRevenueEntry::Capture(const AdRevenueData& data, const platform::TextMap& parameters) {
  AdRevenueEntry entry{data.network, data.currency, data.mediation, data.revenue};
  for (const auto& [key, value] : parameters) entry.parameters.push_back({key, value});
  return entry;
}

platform::TextMap AdRevenueEntry::Parameters() const {
  platform::TextMap map;
  for (const auto& [key, value] : parameters) map.Set(key, value);
  return map;
}

Json AdRevenueJournal::ToJson() const {
  Json::Array items;
  for (const AdRevenueEntry& entry : entries) items.push_back(WriteEntry(entry));
  return Json().Set("entries", std::move(items));
}

// All or nothing: one malformed entry rejects the journal, so no caller works on part of it. An
// object without "entries" is a valid, empty journal. AdRevenueFile also reads single log lines
// through this.
std::optional<AdRevenueJournal> AdRevenueJournal::FromJson(const Json& json) {
  if (!json.IsObject() || !IsAbsentOr(json["entries"], &Json::IsArray)) return std::nullopt;
  AdRevenueJournal journal;
  for (const Json& item : json["entries"].Items()) {
    std::optional<AdRevenueEntry> entry = ReadEntry(item);
    if (!entry) return std::nullopt;
    journal.entries.push_back(std::move(*entry));
  }
  return journal;
}

void AdRevenueOutbox::Enqueue(AdRevenueEntry entry) {
  journal.entries.push_back(std::move(entry));
  // The keeper takes the new records from the end of the journal by their count, so the push must
  // come first. If the keeper throws, the record still waits in memory.
  if (keeper) keeper->Added(journal, 1);
}

void AdRevenueOutbox::EnqueueAll(std::deque<AdRevenueEntry> entries) {
  if (entries.empty()) return;
  const size_t count = entries.size();
  for (AdRevenueEntry& entry : entries) journal.entries.push_back(std::move(entry));
  // One report for the whole batch, which lets AdRevenueFile append its lines together.
  if (keeper) keeper->Added(journal, count);
}

void AdRevenueOutbox::DispatchOne(const std::function<void(const AdRevenueEntry&)>& dispatch) {
  if (journal.entries.empty()) return;
  // Gives the keeper a chance to bring a lagging file up to date before anything is sent. If that
  // throws, nothing is dispatched and the record keeps its place.
  if (keeper) keeper->Settle(journal);
  dispatch(journal.entries.front());
  // Removed only once dispatch has returned: a dispatch that throws leaves the record at the front
  // for the next call, and a run that ends in between may send it again but does not lose it. With
  // three waiting, one call leaves two.
  journal.entries.pop_front();
  // Follows the pop because AdRevenueFile looks at what is left, and rewrites the journal when
  // that is empty.
  if (keeper) keeper->Removed(journal);
}

}  // namespace ZelvoSDK::Tracking

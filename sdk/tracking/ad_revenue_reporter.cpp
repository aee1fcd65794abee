/*
 * Turns each paid ad event into a record and holds it until the attribution client has taken it.
 * Records live in opening while the file is being read and in pending afterwards, and Keep adds to
 * whichever is in use. OnFrame makes the switch through TakeOpened, then sends from the front of
 * pending once the attribution manager is ready. A disk failure is logged and the records stay in
 * memory.
 */
#include "sdk/tracking/ad_revenue_reporter.h"

#include "engine/storage/files.h"
#include "platform/clients.h"
#include "sdk/core/text.h"
#include "sdk/tracking/ad_revenue_file.h"
#include "sdk/tracking/attribution_manager.h"
#include "sdk/tracking/firebase_manager.h"

namespace ZelvoSDK::Tracking {
namespace {

// Spreads a backlog over frames: ten waiting records go out as 4, 4 and 2.
constexpr int kRecordsPerFrame = 4;
constexpr double kRetrySeconds = 5;

void Send(const AdRevenueEntry& entry) {
  platform::Client<platform::Attribution>().LogAdRevenue(entry.Data(), entry.Parameters());
}

}  // namespace

void AdRevenueReporter::Report(const AdRevenueData& data, TextMap parameters) {
  // A position given by the caller is kept; only a record without one gets the placeholder.
  if (!parameters.Find("position")) parameters.Set("position", "unspecified");
  const Ref<AdRevenueReporter> reporter = Instance();
  if (!reporter) return;
  try {
    reporter->Keep(AdRevenueEntry::Capture(data, parameters));
  } catch (...) {
    Log::Error("[ZLTracking] Ad revenue retained in memory; disk save failed: {}", Core::CaughtTypeName());
  }
}

void AdRevenueReporter::ReportStandard(double revenue, const std::string& currency, const AdSource& adapter,
                                       const std::string& adUnit, const std::string& placement,
                                       const std::string& format, int attemptId, const AdRevenueContext* context) {
  // The fallbacks for blank names are settled here, so the attribution record and the analytics
  // event below carry the same network and currency.
  const AdRevenueData data{Core::IfBlank(adapter.name, "Google AdMob"), Core::IfBlank(currency, "USD"), revenue};
  TextMap parameters{{"ad_unit", adUnit},
                     {"ad_type", format},
                     {"placement", placement},
                     {"ad_source_id", adapter.id},
                     {"ad_source_instance", adapter.instanceName},
                     {"attempt_id", std::to_string(attemptId)}};
  if (context) context->Apply(parameters);
  Report(data, std::move(parameters));

  if (const auto analytics = FirebaseManager::Instance()) {
    analytics->OnAdRevenuePaidEvent(revenue, data.currency, data.network, adUnit, placement, format, attemptId,
                                    context);
  }
}

int AdRevenueReporter::Waiting() {
  // Instance() would create the reporter and start opening the file; asking for the count must not
  // do that.
  const Ref<AdRevenueReporter> reporter = TryGetExisting();
  if (!reporter) return 0;
  return reporter->opening ? reporter->opening->Count() : reporter->pending ? reporter->pending->Count() : 0;
}

void AdRevenueReporter::Keep(AdRevenueEntry entry) {
  // While opening exists it must take the record, because pending is not built until TakeOpened
  // runs.
  if (opening) return opening->Add(std::move(entry));
  pending.value().Enqueue(std::move(entry));
}

void AdRevenueReporter::OnCreated() {
  if (!TryClaimInstance()) return;
  try {
    opening = std::make_unique<AdRevenueOpening>(engine::Lifetime::DataFolder() + "/" + kFileName);
  } catch (...) {
    Log::Error("[ZLTracking] Ad revenue persistence unavailable: {}", Core::CaughtTypeName());
    // Without a keeper the outbox still queues and sends, but records not sent by the end of the
    // run are lost.
    pending.emplace(AdRevenueJournal{}, nullptr);
  }
}

void AdRevenueReporter::TakeOpened() {
  AdRevenueOpening::Opened opened = opening->Take();
  // The outbox below takes ownership of the file, but the object itself does not move, so this
  // pointer still works for Supersede.
  AdRevenueFile* const file = opened.file.get();
  if (file) {
    if (!opened.read.damage.empty()) {
      Log::Error("[ZLTracking] Ad revenue persistence unavailable: {}", opened.read.damage);
      Log::Warning("[ZLTracking] The damaged outbox is kept as {}; {} records were recovered beside it",
                   opened.read.setAside, opened.read.recovered);
    }
    if (!opened.mendFailure.empty()) {
      Log::Error("[ZLTracking] Ad revenue retained in memory; disk save failed: {}", opened.mendFailure);
    }
    pending.emplace(std::move(opened.read.journal), std::move(opened.file));
  } else {
    Log::Error("[ZLTracking] Ad revenue persistence unavailable: {}", opened.failure);
    pending.emplace(AdRevenueJournal{}, nullptr);
  }

  // The records are on the disk in the incoming file already: a save that fails here is one error.
  std::string failure;
  // Runs one step and notes a throw instead of passing it on, so the second step is tried even
  // when the first has failed. A second failure replaces the first, and one line is logged.
  const auto keeping = [&](const std::function<void()>& change) {
    try {
      change();
    } catch (...) {
      failure = Core::CaughtTypeName();
    }
  };
  keeping([&] { pending->EnqueueAll(std::move(opened.incoming.entries)); });
  // The incoming file keeps its records until the outbox's file holds them too. Without one, they live in memory.
  keeping([&] {
    if (file) {
      file->Supersede(opening->IncomingPath());
    } else {
      Core::Check(engine::Files::Remove(opening->IncomingPath()), opening->IncomingPath());
    }
  });
  if (!failure.empty()) Log::Error("[ZLTracking] Ad revenue retained in memory; disk save failed: {}", failure);
  // This comes last because the steps above still ask it for the incoming path. From here on, Keep
  // adds straight to the outbox.
  opening.reset();
}

void AdRevenueReporter::OnFrame() {
  if (opening && opening->Done()) TakeOpened();
  if (!pending || pending->Count() == 0 || !Time::Reached(Time::RealNow(), retryAt)) return;
  const auto attribution = AppsFlyerManager::Instance();
  if (!attribution || !attribution->IsReady()) return;
  try {
    // A throw leaves the loop at once, so the failed record stays the oldest and none behind it is
    // sent first.
    for (int sent = 0; sent < kRecordsPerFrame; ++sent) pending->DispatchOne(Send);
  } catch (...) {
    retryAt = Time::RealNow() + kRetrySeconds;
    Log::Warning("[ZLTracking] Revenue dispatch retained: {}", Core::CaughtTypeName());
  }
}

}  // namespace ZelvoSDK::Tracking

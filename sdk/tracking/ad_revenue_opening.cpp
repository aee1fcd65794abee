/*
 * Opens the outbox's file on a second thread while new records gather in memory and in the
 * incoming file. The owner adds records, polls Done, then calls Take once to receive the backlog
 * and the gathered records together.
 */
#include "sdk/tracking/ad_revenue_opening.h"

#include <chrono>

#include "engine/app.h"
#include "engine/storage/files.h"
#include "sdk/core/text.h"

namespace ZelvoSDK::Tracking {

namespace {

/// On the thread: no engine call but those of Files, which take their settings from here.
AdRevenueOpening::Opened Open(std::string path, engine::Files::Settings settings) {
  const engine::Files::ThreadSettings scope(std::move(settings));
  AdRevenueOpening::Opened opened;
  try {
    auto file = std::make_unique<AdRevenueFile>(path);
    opened.read = file->Open();
    // A failed rewrite is caught apart from a failed opening: the backlog has been read, so the
    // file is still handed over, whereas an outer failure leaves it null.
    try {
      file->Settle(opened.read.journal);
    } catch (...) {
      opened.mendFailure = Core::CaughtTypeName();
    }
    opened.file = std::move(file);
  } catch (...) {
    opened.failure = Core::CaughtTypeName();
  }
  return opened;
}

}  // namespace

AdRevenueOpening::AdRevenueOpening(const std::string& path) : incomingFile(path + ".incoming") {
  for (const std::string& payload : incomingFile.Read().payloads) {
    const std::optional<platform::Json> change = platform::Json::TryParse(payload);
    // An unreadable line is skipped and the lines after it still count.
    if (!change) continue;
    if (std::optional<AdRevenueJournal> added = AdRevenueJournal::FromJson(*change)) {
      for (AdRevenueEntry& entry : added->entries) incoming.entries.push_back(std::move(entry));
    }
  }
  opening = std::async(std::launch::async, Open, path, engine::Files::AppSettings());
}

AdRevenueOpening::~AdRevenueOpening() {
  if (opening.valid()) opening.wait();
}

void AdRevenueOpening::Add(AdRevenueEntry entry) {
  // Memory comes first, so the record is kept when the append throws.
  incoming.entries.push_back(std::move(entry));
  incomingFile.Append({AdRevenueJournal{{incoming.entries.back()}}.ToJson().Dump()}, true);
}

bool AdRevenueOpening::Done() const {
  // Does not wait itself: Take then blocks in get until the thread has finished.
  if (engine::App::Options().awaitBackgroundWork) return true;
  return opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

AdRevenueOpening::Opened AdRevenueOpening::Take() {
  // Leaves the future invalid, so a second call is not allowed and the destructor has nothing to
  // wait for.
  Opened opened = opening.get();
  opened.incoming = std::move(incoming);
  incoming = {};
  return opened;
}

}  // namespace ZelvoSDK::Tracking

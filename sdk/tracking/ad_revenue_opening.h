// The outbox's file opened on a thread of its own, so that no frame waits while a large backlog is read, checked and
// mended. A record reported meanwhile waits in "zl-ad-revenue-v1.json.incoming", on the disk before its report
// returns, and joins the outbox behind the backlog once that is open.
#pragma once

#include <future>
#include <memory>
#include <string>

#include "sdk/core/envelope_log.h"
#include "sdk/tracking/ad_revenue_file.h"

namespace ZelvoSDK::Tracking {

class AdRevenueOpening {
 public:
  /// Takes in what an earlier run left in the incoming file, and starts the thread. Throws a FileError when that
  /// file cannot be read.
  explicit AdRevenueOpening(const std::string& path);
  AdRevenueOpening(const AdRevenueOpening&) = delete;
  /// Waits for the thread: what it writes is whole.
  ~AdRevenueOpening();

  /// The record waits in memory either way; throws a FileError when it could not be put on the disk.
  void Add(AdRevenueEntry entry);
  /// The records that wait for the backlog.
  int Count() const { return static_cast<int>(incoming.entries.size()); }
  /// Whether the file is open; a run that must repeat exactly waits here (AppOptions::awaitBackgroundWork).
  bool Done() const;

  struct Opened {
    std::unique_ptr<AdRevenueFile> file;  ///< None when it could not be opened.
    AdRevenueFile::Opened read;           ///< The backlog.
    std::string failure;                  ///< The short name of what opening failed with.
    std::string mendFailure;              ///< Of what rewriting the backlog failed with; it is tried again later.
    AdRevenueJournal incoming;            ///< What was reported meanwhile, oldest first.
  };
  /// Once Done.
  Opened Take();
  /// Which the outbox's file supersedes once it holds the incoming records.
  const std::string& IncomingPath() const { return incomingFile.Path(); }

 private:
  Core::EnvelopeLog incomingFile;
  AdRevenueJournal incoming;
  std::future<Opened> opening;
};

}  // namespace ZelvoSDK::Tracking

// The ad-revenue outbox on the disk. The whole journal lies in "zl-ad-revenue-v1.json", written through the atomic
// store; each change since then is a line of "zl-ad-revenue-v1.json.log", so that adding or sending a record costs a
// line, not a rewrite of every record still waiting. The journal is written whole again when it has emptied and when
// a run opens it after changes, each time twice, so that the backup holds the same records and the log fits both.
#pragma once

#include <string>

#include "sdk/core/atomic_json_store.h"
#include "sdk/core/envelope_log.h"
#include "sdk/tracking/ad_revenue_outbox.h"

namespace ZelvoSDK::Tracking {

class AdRevenueFile : public AdRevenueKeeper {
 public:
  explicit AdRevenueFile(const std::string& path) : store(path), log(path + ".log") {}

  struct Opened {
    AdRevenueJournal journal;
    std::string damage;    ///< The short name of what the damaged file failed with; empty when it was whole.
    std::string setAside;  ///< Where the damaged file now lies.
    size_t recovered = 0;  ///< Records taken from its backup and the log.
  };

  /// Reads the journal and what changed since it was written; writes nothing, but sets a damaged file aside and reads
  /// its backup in its place. Throws, leaving every file as it is, when the file cannot be read or set aside.
  Opened Open();

  /// Removes `path` once the journal and its log hold all that the outbox holds: now, or after the next change that
  /// the disk takes.
  void Supersede(const std::string& path);

  void Added(const AdRevenueJournal& journal, size_t count) override;
  void Settle(const AdRevenueJournal& journal) override;
  void Removed(const AdRevenueJournal& journal) override;

 private:
  /// Applies the log's changes after its first line: all of them, or with `addsOnly` the records that it added.
  static void Replay(const Core::EnvelopeLog::Lines& lines, bool addsOnly, AdRevenueJournal& journal);
  void Rewrite(const AdRevenueJournal& journal);
  /// Marks the disk as behind the memory when `change` throws.
  void Keep(const std::function<void()>& change);

  enum class Disk {
    Current,     ///< The journal and its log hold what the memory holds.
    WithoutLog,  ///< The journal does, but the log must be started before a change.
    Behind,      ///< The next change writes the whole journal: a write failed, or the disk needs mending.
  };

  Core::AtomicJsonStore<AdRevenueJournal> store;
  Core::EnvelopeLog log;
  Disk disk = Disk::Current;
  std::string base;  ///< The checksum of the journal on the disk, which the log follows.
  std::string superseded;
};

}  // namespace ZelvoSDK::Tracking

#include "sdk/tracking/ad_revenue_file.h"

#include "engine/storage/files.h"
#include "sdk/core/text.h"

namespace ZelvoSDK::Tracking {
namespace {

using platform::Json;

std::string Header(const std::string& checksum) { return Json().Set("base", checksum).Dump(); }

/// The checksum of the journal that a log follows, when its first line names one.
std::optional<std::string> BaseOf(const Core::EnvelopeLog::Lines& lines) {
  if (lines.payloads.empty()) return std::nullopt;
  const std::optional<Json> first = Json::TryParse(lines.payloads.front());
  if (!first || !(*first)["base"].IsText()) return std::nullopt;
  return (*first)["base"].Text();
}

}  // namespace

void AdRevenueFile::Replay(const Core::EnvelopeLog::Lines& lines, bool addsOnly, AdRevenueJournal& journal) {
  for (size_t i = BaseOf(lines) ? 1 : 0; i < lines.payloads.size(); ++i) {
    const std::optional<Json> change = Json::TryParse(lines.payloads[i]);
    if (!change) continue;
    if ((*change)["sent"].IsInteger()) {
      for (int64_t sent = (*change)["sent"].Integer(); !addsOnly && sent > 0 && !journal.entries.empty(); --sent) {
        journal.entries.pop_front();
      }
    } else if (std::optional<AdRevenueJournal> added = AdRevenueJournal::FromJson(*change)) {
      for (AdRevenueEntry& entry : added->entries) journal.entries.push_back(std::move(entry));
    }
  }
}

AdRevenueFile::Opened AdRevenueFile::Open() {
  Opened opened;
  std::optional<Core::Sealed> sealed;
  try {
    sealed = store.ReadSealed();
    if (sealed) opened.journal = store.Read(sealed->payload);
  } catch (const Core::FileError& error) {
    // Only what was read can be damaged; a file that could not be read may be whole, and is left for a later run.
    if (error.code != std::errc::file_too_large) throw;
    opened.damage = Core::CaughtTypeName();
  } catch (const Core::InvalidDataError&) {
    opened.damage = Core::CaughtTypeName();
  } catch (const platform::JsonError&) {
    opened.damage = Core::CaughtTypeName();
  }
  const Core::EnvelopeLog::Lines lines = log.Read();
  if (!opened.damage.empty()) {
    sealed.reset();
    Core::Check(engine::Files::SetAside(store.Path(), ".damaged", opened.setAside), store.Path());
  }

  // The journal is never missing while its backup is there, unless a run set it aside and ended before it wrote
  // the journal anew.
  base = sealed ? sealed->checksum : "";
  bool fromBackup = false;
  if (!sealed) {
    opened.journal = {};
    const Core::AtomicJsonStore<AdRevenueJournal> backup(store.Path() + ".bak");
    try {
      if (const std::optional<Core::Sealed> kept = backup.ReadSealed()) {
        opened.journal = backup.Read(kept->payload);
        base = kept->checksum;
        fromBackup = true;
      }
    } catch (...) {
      // A damaged backup gives nothing, and stays as it is.
    }
  }

  // A log that follows another journal was written into this one before the log was started anew. But beside a
  // backup, or when no journal could be read at all, the records that it added may be in no other file.
  const std::optional<std::string> follows = BaseOf(lines);
  const bool current = follows == base;
  const bool replay = current || !follows || fromBackup || base.empty();
  if (replay) Replay(lines, !current, opened.journal);
  if (!opened.damage.empty()) opened.recovered = opened.journal.entries.size();
  if (lines.damaged) {
    std::string aside;
    Core::Check(engine::Files::SetAside(log.Path(), ".damaged", aside), log.Path());
  }

  if (fromBackup || !opened.damage.empty() || lines.damaged || lines.cutShort ||
      (current && lines.payloads.size() > 1) || (replay && !current && !lines.payloads.empty())) {
    disk = Disk::Behind;
  } else if (!current || lines.payloads.empty()) {
    disk = Disk::WithoutLog;
  }
  return opened;
}

void AdRevenueFile::Added(const AdRevenueJournal& journal, size_t count) {
  Keep([&] {
    if (disk == Disk::Behind) return Rewrite(journal);
    if (disk == Disk::WithoutLog) log.Restart(Header(base));
    disk = Disk::Current;
    std::vector<std::string> lines;
    for (auto entry = journal.entries.end() - static_cast<ptrdiff_t>(count); entry != journal.entries.end(); ++entry) {
      lines.push_back(AdRevenueJournal{{*entry}}.ToJson().Dump());
    }
    log.Append(lines, true);
  });
}

void AdRevenueFile::Settle(const AdRevenueJournal& journal) {
  if (disk == Disk::Behind) Keep([&] { Rewrite(journal); });
}

void AdRevenueFile::Removed(const AdRevenueJournal& journal) {
  Keep([&] {
    // Once every record is sent, the file says so. A lost line only means a record sent again.
    if (disk != Disk::Current || journal.entries.empty()) return Rewrite(journal);
    log.Append({Json().Set("sent", 1).Dump()}, false);
  });
}

void AdRevenueFile::Rewrite(const AdRevenueJournal& journal) {
  const std::string payload = journal.ToJson().Dump();
  store.WritePayload(payload);
  base = store.WritePayload(payload);
  log.Restart(Header(base));
  disk = Disk::Current;
}

void AdRevenueFile::Supersede(const std::string& path) {
  superseded = path;
  if (disk != Disk::Behind) Keep([] {});
}

void AdRevenueFile::Keep(const std::function<void()>& change) {
  try {
    change();
    if (!superseded.empty()) {
      Core::Check(engine::Files::Remove(superseded), superseded);
      superseded.clear();
    }
  } catch (...) {
    disk = Disk::Behind;
    throw;
  }
}

}  // namespace ZelvoSDK::Tracking

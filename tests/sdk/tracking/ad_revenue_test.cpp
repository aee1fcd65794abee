/*
 * Follows paid ad events from the reporter through the outbox on the disk to the attribution
 * client, and checks how attribution itself starts. While the disk works, a record is saved before
 * it is sent, and taken off the disk afterwards. Tests hold records back by silencing consent, and
 * block or damage the outbox's files to see what is recovered. What was sent is read from the
 * local client's records, which outlast a restart, so a test that boots repeatedly counts from
 * where it stood or wipes the data folder first.
 */
#include <filesystem>

#include "sdk/core/atomic_json_store.h"
#include "sdk/tracking/ad_revenue_file.h"
#include "sdk/tracking/ad_revenue_reporter.h"
#include "sdk/tracking/attribution_manager.h"
#include "tests/sdk/services_fixture.h"

namespace test {
namespace {

using namespace ZelvoSDK::Tracking;
using platform::local::LocalAttribution;

class AdRevenue : public ServicesTest {
 protected:
  static void Earn(double revenue) { AdRevenueReporter::Report({"Net", "USD", revenue}); }

  // In the order of sending and over all launches so far, duplicates included.
  static std::vector<double> Delivered() {
    std::vector<double> amounts;
    for (const Json& record : Records<LocalAttribution>("revenue")) amounts.push_back(record["revenue"].Number());
    return amounts;
  }

  /// With those reported while the file was being opened.
  size_t OnDisk() const {
    // Opens the files afresh instead of asking the running reporter, so it counts what a restart
    // would find.
    return AdRevenueFile(outbox).Open().journal.entries.size() +
           ZelvoSDK::Core::EnvelopeLog(outbox + ".incoming").Read().payloads.size();
  }

  const std::string outbox = data.Path(AdRevenueReporter::kFileName);
};

TEST_F(AdRevenue, AStandardAdGivesARecordAndAnEvent) {
  Boot();
  const AdRevenueContext context("Key", "  menu ", "Full", " ", "fullscreen", 9);
  EXPECT_THAT(context.DisplayId(), ::testing::MatchesRegex("[0-9a-f]{32}"));
  // The context's placement wins over the "other" passed beside it. Its texts are trimmed, and a
  // blank one is reported as "unspecified".
  AdRevenueReporter::ReportStandard(0.5, "EUR", {"id", "Net", "inst"}, "unit", "other", "Rewarded", 1, &context);
  // Without a context, an empty source and a blank currency, the defaults for network, currency
  // and position have to fill in.
  AdRevenueReporter::ReportStandard(0.25, " ", {}, "unit", "Key", "Banner", 2);
  Step();

  const std::string display = R"("position":"menu","placement_format":"Full","ad_source_type":"unspecified",)"
                              R"("screen_position":"fullscreen","display_id":")" +
                              context.DisplayId() + "\"}";
  const std::vector<Json> records = Records<LocalAttribution>("revenue");
  ASSERT_EQ(records.size(), 2U);
  EXPECT_EQ(records[0]["parameters"].Dump(), R"({"ad_unit":"unit","ad_type":"Rewarded","placement":"Key",)"
                                             R"("ad_source_id":"id","ad_source_instance":"inst","attempt_id":"9",)" +
                                                 display);
  EXPECT_EQ(records[1]["network"], "Google AdMob");
  EXPECT_EQ(records[1]["currency"], "USD");
  EXPECT_EQ(records[1]["parameters"]["position"], "unspecified");
  ASSERT_EQ(Events("ad_revenue_paid").size(), 2U);
  // The attempt is a number here, but the text "9" in the attribution record, whose parameters are
  // all text.
  EXPECT_EQ(Events("ad_revenue_paid")[0],
            R"({"placement":"Key","ad_unit_id":"unit","ad_format":"Rewarded","ad_source":"Net",)"
            R"("revenue_currency":"EUR","revenue_value":0.5,"attempt_id":9,)" +
                display);
}

TEST_F(AdRevenue, RecordsSurviveARestartAndFollowTheNextPaidEventFourAFrame) {
  // Attribution does not start before consent is settled, so nothing can be sent in this run and
  // all nine records stay on the disk.
  faults["consent.update"] = Fault::Silence();
  Boot();
  for (int i = 1; i <= 9; ++i) Earn(i);
  Run(1);
  EXPECT_EQ(OnDisk(), 9U);

  faults.erase("consent.update");
  Boot();
  // Being ready is not enough: records left from an earlier run wait until a new one is reported.
  EXPECT_THAT(Delivered(), IsEmpty());
  Earn(10);
  // Ten records wait once the new one has joined the nine. At four a frame, 6, then 2, then none
  // are left.
  for (const size_t left : {6, 2, 0}) {
    Step();
    EXPECT_EQ(OnDisk(), left);
  }
  EXPECT_THAT(Delivered(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
}

TEST_F(AdRevenue, AFailedSendIsRetriedAfterFiveRealSeconds) {
  // The first send is spared, the second throws, and later ones would succeed. That 3 is not
  // delivered either shows that a failure holds back the records behind it, which keeps them in
  // order.
  faults["attribution.revenue"] = Fault::Throw("busy").Sparing(1).Times(1);
  Boot();
  // With game time standing still, the retry can come due by real time alone: not yet after 4.9
  // seconds, but by 5.1.
  Time::SetScale(0);
  for (int i = 1; i <= 3; ++i) Earn(i);
  Run(4.9);
  EXPECT_THAT(Delivered(), ElementsAre(1));
  EXPECT_EQ(Logged("[ZLTracking] Revenue dispatch retained: ClientError"), 1);
  Run(0.2);
  EXPECT_THAT(Delivered(), ElementsAre(1, 2, 3));
}

TEST_F(AdRevenue, ARecordThatCouldNotBeSavedWaitsForTheDisk) {
  Boot();
  // The first opens the outbox.
  Earn(0);
  Step();
  // The log has to go first, because a directory cannot be created where a file of that name
  // stands. The directories then make writing under these names fail.
  std::filesystem::remove(outbox + ".log");
  for (const char* blocked : {".tmp", ".log", ".log.new"}) std::filesystem::create_directory(outbox + blocked);
  for (const double revenue : {1, 2, 3}) Earn(revenue);
  Run(1);
  // Each failure is an error, and so a crash report of its own.
  EXPECT_EQ(Logged("[ZLTracking] Ad revenue retained in memory; disk save failed: FileError"), 3);
  EXPECT_EQ(Records<platform::local::LocalCrashReports>("report").size(), 3U);
  ExpectLog("[ZLTracking] Ad revenue retained in memory; disk save failed: FileError");
  // Attribution is ready, yet 1, 2 and 3 are held back: a record that is not on the disk is not
  // sent while the outbox is open.
  EXPECT_THAT(Delivered(), ElementsAre(0));

  for (const char* blocked : {".tmp", ".log", ".log.new"}) std::filesystem::remove(outbox + blocked);
  // Nothing new is earned here, so the outbox has to save and send the waiting records by its own
  // retry.
  Run(5);
  EXPECT_THAT(Delivered(), ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(OnDisk(), 0U);
}

// A model of the disk that dies at a chosen call, as a kill would end the app there.
TEST_F(AdRevenue, WhicheverSaveTheAppDiesInEveryRecordIsDelivered) {
  // Each save replaces the whole modelled disk. The fatal one throws before the assignment, so the
  // disk keeps the state of the save before it. A count that starts at -1 only moves away from 0
  // and never kills.
  struct Disk : AdRevenueKeeper {
    Disk(AdRevenueJournal& disk, int callsUntilDeath) : disk(disk), callsUntilDeath(callsUntilDeath) {}
    void Added(const AdRevenueJournal& journal, size_t) override { Write(journal); }
    void Settle(const AdRevenueJournal& journal) override { Write(journal); }
    void Removed(const AdRevenueJournal& journal) override { Write(journal); }
    void Write(const AdRevenueJournal& journal) {
      if (--callsUntilDeath == 0) throw std::runtime_error("killed");
      disk = journal;
    }
    AdRevenueJournal& disk;
    int callsUntilDeath;
  };
  // The throw expected for each number up to 4 also proves that draining two records takes at
  // least four saves.
  for (int fatalCall = 1; fatalCall <= 4; ++fatalCall) {
    AdRevenueJournal disk{{{.revenue = 1}, {.revenue = 2}}};
    // A set, because a record that was sent just before the death may be sent again by the next
    // run. Sending twice is accepted here, losing one is not.
    std::set<double> delivered;
    const auto drain = [&](int callsUntilDeath) {
      AdRevenueOutbox box(disk, std::make_unique<Disk>(disk, callsUntilDeath));
      while (box.Count() > 0) box.DispatchOne([&](const AdRevenueEntry& entry) { delivered.insert(entry.revenue); });
    };
    EXPECT_THROW(drain(fatalCall), std::runtime_error);
    // Starts a new outbox from whatever the modelled disk held at the death.
    drain(-1);
    EXPECT_THAT(delivered, ElementsAre(1, 2)) << fatalCall;
    EXPECT_THAT(disk.entries, IsEmpty());
  }
}

// Whatever a damaged file held is kept beside it, and the game goes on keeping its records on the disk.
TEST_F(AdRevenue, ADamagedOutboxIsSetAsideAndItsBackupIsSent) {
  const std::string wronglyTyped = R"({"entries":[{"revenue":"much"}]})";
  // In turn: an unsupported shape, an empty file, a valid seal around a wrongly typed entry, a
  // text cut off half-way, and a file too large to read. The word "huge" is only a mark for the
  // resizing below.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"version":2})", "InvalidDataError"},
      {"", "InvalidDataError"},
      {ZelvoSDK::Core::EnvelopeFile::Seal(wronglyTyped), "InvalidDataError"},
      {R"({"version":1,"payload":)", "JsonError"},
      {"huge", "FileError"},
  };
  int copy = 0;
  for (const auto& [text, error] : cases) {
    SCOPED_TRACE(text);
    const AdRevenueJournal backup{{{.revenue = 7}}};
    data.Write(std::string(AdRevenueReporter::kFileName) + ".bak",
               ZelvoSDK::Core::EnvelopeFile::Seal(backup.ToJson().Dump()));
    data.Write(AdRevenueReporter::kFileName, text);
    if (text == "huge") std::filesystem::resize_file(outbox, 1ULL << 30);
    Boot();
    // Deliveries of the earlier cases are still on record, so only those after this point are
    // compared. The recovered 7 is not among the earlier ones, as it waits for Earn(1) and then
    // goes ahead of it.
    const size_t delivered = Delivered().size();
    Earn(1);
    Step();
    EXPECT_EQ(Logged("[ZLTracking] Ad revenue persistence unavailable: " + error), 1);
    ExpectLog("[ZLTracking] Ad revenue persistence unavailable: " + error);
    // Copies from earlier cases are left in place, so the names go on: ".damaged", then
    // ".damaged.2", ".damaged.3" and so forth.
    const std::string aside = outbox + ".damaged" + (++copy == 1 ? "" : fmt::format(".{}", copy));
    ExpectLog("[ZLTracking] The damaged outbox is kept as " + aside + "; 1 records were recovered beside it");
    const std::vector<double> all = Delivered();
    EXPECT_THAT(std::vector(all.begin() + static_cast<int>(delivered), all.end()), ElementsAre(7, 1));
    if (text == "huge") {
      EXPECT_EQ(std::filesystem::file_size(aside), 1ULL << 30);
    } else {
      EXPECT_TRUE(data.Read(std::filesystem::path(aside).filename()) == text);
    }

    // The next run keeps what it is given on the disk.
    faults["consent.update"] = Fault::Silence();
    Boot();
    log.clear();
    Earn(2);
    Quit();
    EXPECT_EQ(OnDisk(), 1U);
    faults.erase("consent.update");
    log.clear();
    for (const char* file : {"", ".log", ".incoming"}) std::filesystem::remove(outbox + file);
  }
}

// Two runs that cannot send: the journal then holds 1 and 2, its log adds 3, 4, 5 and 6.
TEST_F(AdRevenue, EveryWholeRecordThatAnyFileHoldsIsRecovered) {
  // Flips the lowest bit of one character in the checksum's value, as from '4' to '5'. The line
  // keeps its length and its neighbours stay intact, but its checksum no longer matches. Lines
  // count from 0.
  const auto damageLine = [&](const std::string& file, size_t line) {
    std::string text = data.Read(file);
    size_t start = 0;
    for (size_t i = 0; i < line; ++i) start = text.find('\n', start) + 1;
    text[text.find("checksum", start) + 12] ^= 1;
    data.Write(file, text);
  };
  const std::string journal = AdRevenueReporter::kFileName, journalLog = journal + ".log";
  struct Case {
    const char* damage;
    std::function<void()> apply;
    std::vector<double> recovered;
  };
  const Case cases[] = {
      {"the journal, with no backup that reads",
       [&] {
         data.Write(journal, "damaged");
         data.Write(journal + ".bak", "damaged too");
       },
       {3, 4, 5, 6}},
      {"the journal, with no backup",
       [&] {
         data.Write(journal, "damaged");
         std::filesystem::remove(outbox + ".bak");
       },
       {3, 4, 5, 6}},
      {"a line in the middle of the log", [&] { damageLine(journalLog, 2); }, {1, 2, 3, 5, 6}},
      {"the log's first line", [&] { damageLine(journalLog, 0); }, {1, 2, 3, 4, 5, 6}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.damage);
    Quit();
    // This also removes the record of earlier deliveries, so the whole of Delivered() can be
    // compared below.
    for (const auto& entry : std::filesystem::directory_iterator(data.Path(""))) std::filesystem::remove_all(entry);
    faults["consent.update"] = Fault::Silence();
    for (const std::vector<double>& run : {std::vector<double>{1, 2}, {3, 4, 5, 6}}) {
      Boot();
      for (const double revenue : run) Earn(revenue);
      Step();
      Quit();
    }
    // Makes sure that 3 to 6 are in the log alone; otherwise the damage would not hit the records
    // that the cases name.
    ASSERT_EQ(ZelvoSDK::Core::AtomicJsonStore<AdRevenueJournal>(outbox).Load().entries.size(), 2U);
    test.apply();
    faults.erase("consent.update");
    log.clear();
    Boot();
    Earn(7);
    Run(2);
    std::vector<double> expected = test.recovered;
    expected.push_back(7);
    EXPECT_EQ(Delivered(), expected);
    EXPECT_EQ(OnDisk(), 0U);
    // The fifth character is a 'j' just in the two cases that damage the journal.
    if (test.damage[4] == 'j') ExpectLog("[ZLTracking] Ad revenue persistence unavailable: JsonError");
    log.clear();
  }
}

TEST_F(AdRevenue, AnOutboxThatCannotBeReadIsLeftAloneWhileRecordsGoFromMemory) {
  // A directory under the outbox's name cannot be opened as a file. The oversized file above gives
  // the same FileError but is set aside, so the error's name does not tell the two outcomes apart.
  std::filesystem::create_directory(outbox);
  Boot();
  Earn(1);
  Step();
  EXPECT_EQ(Logged("[ZLTracking] Ad revenue persistence unavailable: FileError"), 1);
  ExpectLog("[ZLTracking] Ad revenue persistence unavailable: FileError");
  EXPECT_THAT(Delivered(), ElementsAre(1));
  EXPECT_TRUE(std::filesystem::is_directory(outbox));
  EXPECT_FALSE(std::filesystem::exists(outbox + ".damaged"));
}

using Attribution = ServicesTest;

// The waits between calls are 5, 10, 20, 40, 60 and 60 seconds: they double up to a limit of a
// minute. The seventh call succeeds at 195, and the window runs past 255, where another retry
// would fall.
TEST_F(Attribution, RetriesEverMoreSlowlyInitialisesOnceAndNeverLogsTheKey) {
  SetSettings("TrackingConfig", "{appsFlyerDevKey: s3cret, debugLogs: true}");
  faults["attribution.start"] = Fault::Throw("s3cret is refused").Times(6);
  // Not Boot(), whose ten frames would let the call at second 0 pass before the counting begins.
  Launch();
  EXPECT_THAT(CallTimes("attribution.start", 260), ElementsAre(0, 5, 15, 35, 75, 135, 195));
  EXPECT_TRUE(AppsFlyerManager::Instance()->IsReady());
  EXPECT_EQ(Calls("attribution.initialize"), 1);
  EXPECT_EQ(Logged("[ZLTracking] AppsFlyer start failed: <key> is refused; revenue stays queued for retry."), 6);
  EXPECT_EQ(Logged("s3cret"), 0);
}

// The start is called once, after the client has failed once and consent three times. The consent
// message still appears a single time.
TEST_F(Attribution, WaitsForAWorkingClientAndForConsent) {
  faults["attribution.initialize"] = Fault::Throw("not yet").Times(1);
  faults["consent.update"] = Fault::Fail("offline").Times(3);
  Launch();
  EXPECT_THAT(CallTimes("attribution.start", 30), ElementsAre(21));
  EXPECT_EQ(Logged("AppsFlyer init failed: not yet;"), 1);
  EXPECT_EQ(Logged("UMP consent is not ready: offline;"), 1);
}

TEST_F(Attribution, WithoutAKeyItStopsForGood) {
  // The first run has no settings file, the second a key that is blank. Both give one message and
  // no later attempt.
  for (const char* settings : {"", "appsFlyerDevKey: ' '"}) {
    SetSettings("TrackingConfig", settings);
    Launch();
    EXPECT_THAT(CallTimes("attribution.initialize", 10), IsEmpty());
  }
  ExpectLog("[ZLTracking] Missing TrackingConfig/dev key. Revenue remains pending.");
  EXPECT_EQ(Logged("[ZLTracking]"), 2);
}

}  // namespace
}  // namespace test

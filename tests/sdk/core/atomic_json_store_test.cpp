/*
 * Checks how AtomicJsonStore writes, replaces and validates one file, using the ad revenue journal
 * as its content. A record is a JSON envelope in which the payload is itself JSON text, guarded by
 * a version and a checksum. Save works through a .tmp file and keeps the previous record as .bak,
 * while Load accepts the main file only. The tests damage, block or redirect these three files and
 * then look at what Load returns and what is left on disk.
 */
#include "sdk/core/atomic_json_store.h"

#include <filesystem>

#include "sdk/core/text.h"
#include "sdk/tracking/ad_revenue_outbox.h"
#include "tests/support/test_app.h"

namespace test {
namespace {

using namespace ZelvoSDK;
using platform::Json;
using Tracking::AdRevenueJournal;

class JsonStore : public AppTest {
 protected:
  JsonStore() { Launch(); }

  // The number of entries tells which save a later Load has found. The quotes and the accented
  // letter put escaping and UTF-8 to the test.
  static AdRevenueJournal Journal(size_t entries) {
    AdRevenueJournal journal;
    journal.entries.assign(entries, {"Café \"A\"", "EUR", 1, 0.25, {{"k", "v"}}});
    return journal;
  }

  // The checksum always fits the payload, so a refused envelope is refused for something else. The
  // version is a Json value so that the text "1" can be tried against the number 1.
  static std::string Envelope(const std::string& payload, Json version = 1) {
    const std::string checksum = Core::EnvelopeFile::Checksum(payload);
    return Json(Json::Object{{"version", version}, {"payload", payload}, {"checksum", checksum}}).Dump();
  }

  // Must stay above store, which is initialised from it; members are initialised in the order of
  // declaration.
  const std::string path = data.Path("store.json");
  const Core::AtomicJsonStore<AdRevenueJournal> store{path};
};

TEST_F(JsonStore, WritesItsFormatByteForByteAndKeepsThePreviousFile) {
  EXPECT_TRUE(store.Load().entries.empty());
  EXPECT_FALSE(std::filesystem::exists(path));

  // The checksum is that of `openssl dgst -sha256 -binary | base64`.
  const std::string expected =
      R"({"version":1,"payload":"{\"entries\":[{\"network\":\"Café \\\"A\\\"\",\"currency\":\"EUR\",\"mediation\":1,)"
      R"(\"revenue\":0.25,\"parameters\":[{\"key\":\"k\",\"value\":\"v\"}]}]}",)"
      R"("checksum":"TMibqgazhZ6etnjY9tDdGMlBgwlS5gttHxF6m1WJl0g="})";
  store.Save(Journal(1));
  EXPECT_EQ(data.Read("store.json"), expected);
  // The first save has no earlier file to keep, so a backup appears only with the second one.
  EXPECT_FALSE(std::filesystem::exists(path + ".bak"));
  EXPECT_EQ(store.Load().ToJson().Dump(), Journal(1).ToJson().Dump());

  store.Save(Journal(2));
  EXPECT_EQ(data.Read("store.json.bak"), expected);
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(JsonStore, RefusesADamagedFileAndLeavesItAlone) {
  const std::string integrity = "Persisted SDK data failed integrity validation: " + path;
  const std::string invalid = "Invalid persisted SDK data: " + path;
  const std::string good = Envelope(Journal(1).ToJson().Dump());
  // The cases follow the stages of reading. Text that does not parse fails in the parser, where a
  // million open brackets must meet a depth limit and not exhaust the stack. An envelope with a
  // wrong shape, version or checksum fails integrity, as when 0.25 is changed to 9.25 under the
  // old checksum. A sound envelope around unusable content is reported as invalid.
  const std::pair<std::string, std::string> cases[] = {
      {"", integrity},
      {"[]", integrity},
      {Envelope(""), integrity},
      {Envelope("{}", 2), integrity},
      {Envelope("{}", "1"), integrity},
      {Core::ReplaceAll(good, "0.25", "9.25"), integrity},
      {Envelope("null"), invalid},
      {Envelope(R"({"entries":7})"), invalid},
      {Envelope(R"({"entries":[{"revenue":"much"}]})"), invalid},
      {good.substr(0, good.size() / 2), "parse error"},
      {std::string(1'000'000, '['), "nested too deeply"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text.substr(0, 80));
    data.Write("store.json", text);
    try {
      store.Load();
      ADD_FAILURE() << "It was read.";
    } catch (const std::exception& error) {
      EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
    }
    // Load must neither repair nor remove what it refuses. A plain comparison keeps a failure from
    // printing the megabyte of brackets.
    EXPECT_TRUE(data.Read("store.json") == text);
  }

  // Extends the file to 4 GiB, which has to end in a FileError.
  std::filesystem::resize_file(path, 1ULL << 32);
  EXPECT_THROW(store.Load(), Core::FileError);
}

TEST_F(JsonStore, ASaveThatFailsOrIsCutOffAtAnyStepLeavesTheOldRecord) {
  store.Save(Journal(1));
  for (const std::string step : {"store.json.tmp", "store.json.bak"}) {
    SCOPED_TRACE(step);
    // A directory under the name of the file to be written makes that step of the save fail.
    std::filesystem::create_directory(data.Path(step));
    EXPECT_THROW(store.Save(Journal(2)), Core::FileError);
    EXPECT_EQ(store.Load().entries.size(), 1U);

    std::filesystem::remove(data.Path(step));
    // Fifty entries take more than 2000 bytes, so this leaves the torn file of an interrupted
    // save. Load has to ignore it, and the save after the loop must succeed in spite of such
    // leftovers.
    data.Write(step, Envelope(Journal(50).ToJson().Dump()).substr(0, 2000));
    EXPECT_EQ(store.Load().entries.size(), 1U);
  }
  store.Save(Journal(3));
  EXPECT_EQ(store.Load().entries.size(), 3U);

  const Core::AtomicJsonStore<AdRevenueJournal> underAFile(path + "/inner.json");
  EXPECT_THROW(underAFile.Save(Journal(1)), Core::FileError);
}

TEST_F(JsonStore, ALinkWhereItWritesIsReplacedAndNotFollowed) {
  const TempFolder outside;
  outside.Write("other", "kept");
  store.Save(Journal(1));
  for (const char* name : {"store.json.tmp", "store.json.bak"}) {
    // In the first round there is no .tmp to remove, which std::filesystem::remove reports as
    // false without throwing. Writing through the link would overwrite the file outside, so its
    // unchanged content proves that the link itself was replaced.
    std::filesystem::remove(data.Path(name));
    std::filesystem::create_symlink(outside.Path("other"), data.Path(name));
    store.Save(Journal(2));
    EXPECT_EQ(store.Load().entries.size(), 2U);
    EXPECT_EQ(outside.Read("other"), "kept");
  }
}

}  // namespace
}  // namespace test

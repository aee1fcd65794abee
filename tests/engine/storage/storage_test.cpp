#include <filesystem>

#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

using StorageTest = test::AppTest;
const std::string kFile(Prefs::kFileName);

TEST_F(StorageTest, PreferencesKeepTheirValuesAndTypesOverARestart) {
  Launch();
  Prefs::SetInt("wiped", 1);
  Prefs::DeleteAll();
  Prefs::SetInt("int", -2147483647 - 1);
  Prefs::SetFloat("whole", 2);
  Prefs::SetFloat("tenth", 0.1F);
  Prefs::SetFloat("nan", NAN);
  Prefs::SetString("text", "\"é\"\n");
  Prefs::SetString("not UTF-8", "\xFF");
  Prefs::SetInt("deleted", 1);
  Prefs::Delete("deleted");

  Launch();
  EXPECT_EQ(Prefs::GetInt("int"), -2147483647 - 1);
  EXPECT_EQ(Prefs::GetFloat("whole"), 2);
  EXPECT_EQ(Prefs::GetInt("whole", 7), 7);
  EXPECT_EQ(Prefs::GetFloat("tenth"), 0.1F);
  EXPECT_EQ(Prefs::GetString("text"), "\"é\"\n");
  EXPECT_FALSE(Prefs::Has("deleted") || Prefs::Has("wiped"));
}

TEST_F(StorageTest, ChangesReachTheDiskWithinASecondAndOnPause) {
  Launch();
  Time::SetScale(0);
  for (const char* key : {"first", "second"}) {
    Prefs::SetInt(key, 1);
    Run(1);
    EXPECT_NE(data.Read(kFile).find(key), std::string::npos);
  }
  Prefs::SetInt("before", 1);
  host->App().SetPaused(true);
  EXPECT_NE(data.Read(kFile).find("before"), std::string::npos);
  Prefs::SetInt("during", 1);
  EXPECT_NE(data.Read(kFile).find("during"), std::string::npos);
}

TEST_F(StorageTest, ADamagedFileIsSetAside) {
  const std::string damaged[] = {"",
                                 R"({"a": 1)",
                                 "[1]",
                                 R"({"a": [1]})",
                                 R"({"a": 99999999999})",
                                 R"({"a": 1e39})",
                                 std::string(100'000, '['),
                                 R"({"a": 1})" + std::string(5 << 20, ' ')};
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text.substr(0, 20));
    Quit();
    log.clear();
    data.Write(kFile, text);
    Launch();
    EXPECT_FALSE(Prefs::Has("a"));
    EXPECT_EQ(Logged("has been set aside"), 1);
    EXPECT_TRUE(data.Read(kFile + ".damaged") == text);
  }
}

TEST_F(StorageTest, AnUnwritableFolderGivesOneWarning) {
  data.Write("file", "");
  options.dataFolder = data.Path("file/below");
  Launch();
  for (int value : {1, 2}) {
    Prefs::SetInt("a", value);
    Prefs::Save();
  }
  EXPECT_EQ(Prefs::GetInt("a"), 2);
  Quit();
  EXPECT_EQ(Logged(kFile), 1);
}

TEST_F(StorageTest, AReplacementThatFailsLeavesTheOldBytes) {
  options.syncFiles = true;
  Launch();
  ASSERT_FALSE(Files::Replace(data.Path("new/a"), "old"));
  std::filesystem::create_symlink("/dev/full", data.Path("new/a.new"));
  EXPECT_EQ(Files::Replace(data.Path("new/a"), "new"), std::errc::no_space_on_device);
  EXPECT_EQ(data.Read("new/a"), "old");
}

TEST_F(StorageTest, ABoundedLogKeepsItsNewestLines) {
  for (const char* line : {"1\n", "2\n", "3\n", "4\n", "5\n"}) Files::AppendBounded(data.Path("log"), line, 4);
  EXPECT_EQ(data.Read("log.1"), "3\n4\n");
  EXPECT_EQ(data.Read("log"), "5\n");
}

}  // namespace
}  // namespace engine

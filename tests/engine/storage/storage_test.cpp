/*
 * Checks how the preferences and the file functions behave over restarts, with damaged or
 * unreadable files, on a full disk, and with links that lead out of the data folder. Most tests
 * plant files, launch the app or call the file functions, and then read back the values, the files
 * and the log. Failures of the system are made through globals that the wrapped open and write
 * consult at each call. A test that sets one must clear it again, or later tests meet the same
 * failure.
 */
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>

#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "tests/support/test_app.h"

namespace {

/// While set, it says which paths a user who is not root could not open. The tests run as root, who can open any file
/// whatever its mode, so the linker sends this program's calls of open and write through the wrappers below (see
/// tests/CMakeLists.txt), and the code under test stays exactly the game's.
std::function<bool(const char* path)> deniesAccess;

/// While set, the bytes that a disk holding `fullFolder` has left: a write there takes what fits, and then fails as
/// a full disk does.
std::optional<size_t> room;
std::string fullFolder;

}  // namespace

extern "C" {

int __real_open(const char* path, int flags, ...);
ssize_t __real_write(int file, const void* bytes, size_t count);

ssize_t __wrap_write(int file, const void* bytes, size_t count) {
  if (room) {
    std::error_code error;
    // A write is given only a descriptor, and its link under /proc/self/fd tells the path. The
    // links of pipes and sockets name no file in the folder, so those writes pass through.
    const std::string path = std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", file), error);
    if (!error && path.starts_with(fullFolder)) {
      if (*room == 0) {
        errno = ENOSPC;
        return -1;
      }
      // A short write, as the system allows: with 5 bytes left, a write of 9 stores 5 and returns
      // 5, and the next one finds no room.
      count = std::min(count, *room);
      *room -= count;
    }
  }
  return __real_write(file, bytes, count);
}

int __wrap_open(const char* path, int flags, ...) {
  mode_t mode = 0;
  // A mode is passed along when the call may create the file; reading an argument that was not
  // passed is undefined.
  if ((flags & O_CREAT) != 0) {
    va_list arguments;
    va_start(arguments, flags);
    mode = va_arg(arguments, mode_t);
    va_end(arguments);
  }
  // An empty function throws when called, so it is tested first.
  if (deniesAccess && deniesAccess(path)) {
    errno = EACCES;
    return -1;
  }
  return __real_open(path, flags, mode);
}
}

namespace engine {
namespace {

using StorageTest = test::AppTest;
const std::string kFile(Prefs::kFileName);

TEST_F(StorageTest, PreferencesKeepTheirValuesAndTypesOverARestart) {
  Launch();
  Prefs::SetInt("wiped", 1);
  Prefs::DeleteAll();
  // The smallest int, written as a sum because 2147483648 does not fit an int even before the
  // minus is applied.
  Prefs::SetInt("int", -2147483647 - 1);
  Prefs::SetFloat("whole", 2);
  Prefs::SetFloat("tenth", 0.1F);
  // JSON has neither NaN nor text that is not UTF-8. This value and the one two lines down must
  // not spoil the file for the others.
  Prefs::SetFloat("nan", NAN);
  Prefs::SetString("text", "\"é\"\n");
  Prefs::SetString("not UTF-8", "\xFF");
  Prefs::SetInt("deleted", 1);
  Prefs::Delete("deleted");

  Launch();
  EXPECT_EQ(Prefs::GetInt("int"), -2147483647 - 1);
  EXPECT_EQ(Prefs::GetFloat("whole"), 2);
  // Two was set as a float and comes back as one, so asking for an int gives the default.
  EXPECT_EQ(Prefs::GetInt("whole", 7), 7);
  EXPECT_EQ(Prefs::GetFloat("tenth"), 0.1F);
  EXPECT_EQ(Prefs::GetString("text"), "\"é\"\n");
  EXPECT_FALSE(Prefs::Has("deleted") || Prefs::Has("wiped"));
}

TEST_F(StorageTest, ACounterIsRaisedByOneUntilTheLargestInt) {
  constexpr int kTop = std::numeric_limits<int>::max();
  Launch();
  Prefs::SetInt("nearly", kTop - 1);
  // `nearly` reaches the top with its first call and stays there with the second, where adding one
  // would overflow.
  for (const auto& [key, raised] : {std::pair{"new", 1}, {"new", 2}, {"nearly", kTop}, {"nearly", kTop}}) {
    EXPECT_EQ(Prefs::Increment(key), raised) << key;
    EXPECT_EQ(Prefs::GetInt(key), raised) << key;
  }
}

TEST_F(StorageTest, ChangesReachTheDiskWithinASecondAndOnPause) {
  Launch();
  Time::SetScale(0);
  // Done twice, because the save after the first change must not be the only one. Game time stands
  // still, so the delay has to count real time.
  for (const char* key : {"first", "second"}) {
    Prefs::SetInt(key, 1);
    Run(1);
    EXPECT_NE(data.Read(kFile).find(key), std::string::npos);
  }
  Prefs::SetInt("before", 1);
  host->App().SetPaused(true);
  EXPECT_NE(data.Read(kFile).find("before"), std::string::npos);
  Prefs::SetInt("during", 1);
  // A change made during the pause is on disk at once, without a frame being run.
  EXPECT_NE(data.Read(kFile).find("during"), std::string::npos);
}

TEST_F(StorageTest, ADamagedFileIsSetAsideWithoutLosingAnEarlierOne) {
  const std::string damaged[] = {"",
                                 R"({"a": 1)",
                                 "[1]",
                                 R"({"a": [1]})",
                                 R"({"a": 99999999999})",
                                 R"({"a": 1e39})",
                                 std::string(100'000, '['),
                                 R"({"a": 1})" + std::string(5 << 20, ' ')};
  int copy = 0;
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text.substr(0, 20));
    // The app has to be gone before the bytes are planted, or its own saving could replace them.
    Quit();
    log.clear();
    data.Write(kFile, text);
    Launch();
    EXPECT_FALSE(Prefs::Has("a"));
    // The first copy has no number, the second ends in .2 and the eighth in .8.
    const std::string aside = kFile + ".damaged" + (++copy == 1 ? "" : fmt::format(".{}", copy));
    EXPECT_EQ(Logged("has been set aside as " + data.Path(aside)), 1);
    // Compared as a bool, so that a failure does not print megabytes.
    EXPECT_TRUE(data.Read(aside) == text);
  }
  // The oldest copy, that of the empty file, was not replaced by the seven after it.
  EXPECT_EQ(data.Read(kFile + ".damaged"), "");
}

TEST_F(StorageTest, ValuesThatCannotBeHeldAreDroppedAndTheOthersKept) {
  // 99999999999 is past the largest int and 1e39 past the largest float, while -2147483648 just
  // fits.
  const std::string text = R"({"Lock": 1, "big": 99999999999, "Name": "Bo", "far": 1e39, "low": -2147483648,)"
                           R"( "list": [1], "half": 0.5, "flag": true, "\n": null})";
  data.Write(kFile, text);
  Launch();
  EXPECT_EQ(Prefs::GetInt("Lock"), 1);
  EXPECT_EQ(Prefs::GetInt("low"), -2147483647 - 1);
  EXPECT_EQ(Prefs::GetString("Name"), "Bo");
  EXPECT_EQ(Prefs::GetFloat("half"), 0.5F);
  for (const char* dropped : {"big", "far", "list", "flag", "\n"}) EXPECT_FALSE(Prefs::Has(dropped)) << dropped;
  // A single message names all that was dropped, sorted by key, with the line break written as an
  // escape.
  EXPECT_EQ(
      Logged(R"(under "\n", "big", "far", "flag", "list"; it has been set aside as )" + data.Path(kFile + ".damaged")),
      1);
  EXPECT_EQ(data.Read(kFile + ".damaged"), text);

  // What was kept is on disk before anything else happens, and reads back without a word.
  log.clear();
  const std::string kept = data.Read(kFile);
  EXPECT_NE(kept.find("\"Lock\": 1"), std::string::npos) << kept;
  Quit();
  Launch();
  EXPECT_EQ(Prefs::GetInt("Lock"), 1);
  EXPECT_EQ(data.Read(kFile), kept);
  EXPECT_EQ(Logged(kFile), 0);
}

// A file that could not be opened or read may be whole: it keeps the child's unlocks for a later run.
TEST_F(StorageTest, AFileThatCannotBeReadIsLeftAsItIsAndNotWrittenOver) {
  const std::string path = data.Path(kFile);
  const std::string kept = R"({"a": 1})";
  // Three causes: access denied, a pipe without a writer, which a plain open for reading would
  // wait on, and a folder under the file's name.
  const std::function<void()> makeUnreadable[] = {
      [&] {
        data.Write(kFile, kept);
        deniesAccess = [&](const char* opened) { return opened == path; };
      },
      [&] { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); },
      [&] { std::filesystem::create_directory(path); },
  };
  for (const auto& unreadable : makeUnreadable) {
    std::filesystem::remove_all(path);
    log.clear();
    unreadable();
    // Noted before the launch, to show afterwards that saving has put no ordinary file in the
    // place of the pipe or the folder.
    const auto type = std::filesystem::status(path).type();
    Launch();
    EXPECT_FALSE(Prefs::Has("a"));
    // Two saves, so that a warning given at each of them would be counted below.
    for (int value : {2, 3}) {
      Prefs::SetInt("a", value);
      Prefs::Save();
    }
    EXPECT_EQ(Prefs::GetInt("a"), 3);
    Quit();
    // The function refers to this test's `path`, so it must not stay set when the test ends.
    deniesAccess = {};
    EXPECT_EQ(Logged("Cannot read " + path), 1);
    EXPECT_EQ(Logged(kFile), 1);
    EXPECT_EQ(std::filesystem::status(path).type(), type);
    if (type == std::filesystem::file_type::regular) {
      EXPECT_EQ(data.Read(kFile), kept);
    }
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
  }
}

TEST_F(StorageTest, AnUnwritableFolderGivesOneWarning) {
  data.Write("file", "");
  // No folder can be made below a plain file, and this holds for root too.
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

class FullDisk : public StorageTest {
 protected:
  FullDisk() {
    options.syncFiles = true;
    fullFolder = data.Path("");
  }
  // An ASSERT that fails leaves the test early, so the limit is lifted here as well; otherwise
  // later tests could find the disk full.
  ~FullDisk() override { room.reset(); }
};

TEST_F(FullDisk, AWriteThatDoesNotFitLeavesWhatWasThereAndTheNextLineStandsAlone) {
  Launch();
  ASSERT_FALSE(Files::Replace(data.Path("new/a"), "old"));
  ASSERT_FALSE(Files::Append(data.Path("lines"), "first record\n", true));
  // Five bytes let a write begin and then fail. They are used up by it, so the limit is set anew
  // before each of the calls below.
  room = 5;
  EXPECT_EQ(Files::Replace(data.Path("new/a"), "new bytes"), std::errc::no_space_on_device);
  room = 5;
  EXPECT_EQ(Files::Write(data.Path("b"), "new bytes"), std::errc::no_space_on_device);
  room = 5;
  EXPECT_EQ(Files::Append(data.Path("lines"), "second record\n", true), std::errc::no_space_on_device);
  room = 5;
  EXPECT_EQ(Files::AppendBounded(data.Path("lines"), "third record\n", 1000), std::errc::no_space_on_device);
  room.reset();
  // Replace fills a.new before it touches `a`, so the old text survives, and the half-written file
  // is removed.
  EXPECT_EQ(data.Read("new/a"), "old");
  EXPECT_FALSE(Files::Exists(data.Path("new/a.new")));
  EXPECT_FALSE(Files::Exists(data.Path("b")));
  ASSERT_FALSE(Files::AppendBounded(data.Path("lines"), "fourth record\n", 1000));
  // Nothing is left of the second and third records, not even their first five bytes.
  EXPECT_EQ(data.Read("lines"), "first record\nfourth record\n");

  // A kill cuts a line short; what follows it starts a line of its own.
  data.Write("cut", "first record\nsec");
  ASSERT_FALSE(Files::Append(data.Path("cut"), "third record\n", false));
  EXPECT_EQ(data.Read("cut"), "first record\nsec\nthird record\n");
}

TEST_F(StorageTest, WritesInTheDataFolderFollowNoLink) {
  const test::TempFolder outside;
  Launch();
  namespace fs = std::filesystem;
  const std::string kept = "the other program's";
  struct Case {
    std::string link;  ///< In the data folder, to a file or a folder outside it.
    std::function<std::error_code()> write;
    bool succeeds;  ///< By putting a file of its own in place of the link.
  };
  // Write and the two appends would go through the link, so they must refuse. Replace puts a new
  // file under the name and thereby removes the link itself, also when the link stands at the .new
  // name used on the way. A linked folder is refused, whether the file is directly in it or
  // deeper.
  const Case cases[] = {
      {"file", [&] { return Files::Write(data.Path("file"), "game"); }, false},
      {"lines", [&] { return Files::Append(data.Path("lines"), "game\n", true); }, false},
      {"log", [&] { return Files::AppendBounded(data.Path("log"), "game\n", 1000); }, false},
      {"prefs.new", [&] { return Files::Replace(data.Path("prefs"), "game"); }, true},
      {"prefs", [&] { return Files::Replace(data.Path("prefs"), "game"); }, true},
      {"Folder", [&] { return Files::Replace(data.Path("Folder/photo.png"), "game"); }, false},
      {"Folder", [&] { return Files::Write(data.Path("Folder/deeper/photo.png"), "game"); }, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.link);
    // Both folders are emptied, so that no case meets the links or files of the one before.
    for (const auto& entry : fs::directory_iterator(data.Path(""))) fs::remove_all(entry);
    for (const auto& entry : fs::directory_iterator(outside.Path())) fs::remove_all(entry);
    outside.Write("target", kept);
    fs::create_directory(outside.Path("folder"));
    fs::create_symlink(outside.Path(test.link == "Folder" ? "folder" : "target"), data.Path(test.link));
    const std::error_code error = test.write();
    if (test.succeeds) {
      EXPECT_FALSE(error) << error.message();
      EXPECT_EQ(data.Read("prefs"), "game");
    } else {
      EXPECT_EQ(error, std::errc::too_many_symbolic_link_levels);
    }
    EXPECT_EQ(outside.Read("target"), kept);
    // The folder `deeper` must not have been made on the far side either.
    EXPECT_TRUE(fs::is_empty(outside.Path("folder")));
  }

  // Outside the data folder, a path is the caller's to choose.
  fs::create_symlink(outside.Path("target"), outside.Path("link"));
  EXPECT_FALSE(Files::Write(outside.Path("link"), "chosen"));
  EXPECT_EQ(outside.Read("target"), "chosen");
}

/// Descriptors of this process that hold a file of `folder` whose last name is gone.
int HeldUnnamed(const std::string& folder) {
  int held = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    const std::string target = std::filesystem::read_symlink(entry, error).string();
    // Linux adds this ending to the link of an open file that has lost its last name.
    if (!error && target.starts_with(folder) && target.ends_with(" (deleted)")) ++held;
  }
  return held;
}

TEST_F(StorageTest, LargeFilesThatMovesReplaceAreFreedAndThoseWithAnotherNameKept) {
  options.syncFiles = true;
  Launch();
  const std::string large(1 << 20, 'x');
  ASSERT_FALSE(Files::Replace(data.Path("a"), large));
  ASSERT_FALSE(Files::KeepCopy(data.Path("a"), data.Path("a.bak")));
  ASSERT_FALSE(Files::Replace(data.Path("a"), "new"));
  // `a` has been replaced, but its large bytes still have this second name and must not be freed.
  // The next Replace takes that name away as well.
  EXPECT_EQ(data.Read("a.bak"), large);
  ASSERT_FALSE(Files::Replace(data.Path("a.bak"), "newer"));
  EXPECT_EQ(Files::Move(data.Path("missing"), data.Path("b")), std::errc::no_such_file_or_directory);
  ASSERT_FALSE(Files::Replace(data.Path("c"), large));
  // A move that fails must leave its target alone, even a large one that a successful move would
  // have replaced.
  EXPECT_EQ(Files::Move(data.Path("missing"), data.Path("c")), std::errc::no_such_file_or_directory);
  EXPECT_EQ(data.Read("c"), large);

  // Disposal may still be going on after the calls return, so counting before it is finished could
  // find files still held.
  Files::WaitForDisposals();
  EXPECT_EQ(HeldUnnamed(data.Path("")), 0);
  EXPECT_EQ(data.Read("a"), "new");
  EXPECT_EQ(data.Read("a.bak"), "newer");
}

TEST_F(StorageTest, ABoundedLogKeepsItsNewestLines) {
  for (const char* line : {"1\n", "2\n", "3\n", "4\n", "5\n"}) Files::AppendBounded(data.Path("log"), line, 4);
  EXPECT_EQ(data.Read("log.1"), "3\n4\n");
  EXPECT_EQ(data.Read("log"), "5\n");
}

}  // namespace
}  // namespace engine

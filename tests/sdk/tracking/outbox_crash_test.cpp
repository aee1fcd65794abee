// The revenue outbox on a disk that gives out. The linker sends this program's calls of write, fsync and rename through
// the wrappers below (see tests/CMakeLists.txt), so the code under test is exactly the game's.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "sdk/core/atomic_json_store.h"
#include "sdk/tracking/ad_revenue_reporter.h"
#include "tests/sdk/services_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace ZelvoSDK::Tracking;

/// While it is set, it hears of each step of a save of the outbox, and says whether that step fails.
std::function<bool(const std::string& step)> failsStep;
/// While it is set, the bytes written to the outbox's files are counted into it.
size_t* bytesWritten = nullptr;

std::string PathOf(int file) {
  std::error_code ignored;
  return fs::read_symlink(fmt::format("/proc/self/fd/{}", file), ignored);
}

bool Fails(const char* step, const std::string& path) {
  if (!failsStep || path.find(AdRevenueReporter::kFileName) == path.npos || !failsStep(step)) return false;
  errno = EIO;
  return true;
}

bool Fails(const char* step, int file) { return failsStep && Fails(step, PathOf(file)); }

}  // namespace

extern "C" {

ssize_t __real_write(int file, const void* bytes, size_t count);
int __real_fsync(int file);
int __real_rename(const char* from, const char* to);

// A disk may take fewer bytes than it is offered. This one does, so that a save can also end half-way through them.
ssize_t __wrap_write(int file, const void* bytes, size_t count) {
  if (bytesWritten && PathOf(file).find(AdRevenueReporter::kFileName) != std::string::npos) *bytesWritten += count;
  return Fails("write", file) ? -1 : __real_write(file, bytes, failsStep ? std::min<size_t>(count, 256) : count);
}
int __wrap_fsync(int file) { return Fails("flush", file) ? -1 : failsStep ? 0 : __real_fsync(file); }
int __wrap_rename(const char* from, const char* to) {
  // The backup is a second name for bytes that are on the disk already.
  return Fails(std::string_view(to).ends_with(".bak") ? "backup" : "rename", to) ? -1 : __real_rename(from, to);
}
}

namespace test {
namespace {

class OutboxCrash : public ServicesTest {
 protected:
  OutboxCrash() { options.syncFiles = true; }
  ~OutboxCrash() override {
    failsStep = {};
    bytesWritten = nullptr;
  }

  static void Earn(double revenue) { AdRevenueReporter::Report({"Net", "USD", revenue}); }

  static std::set<double> Delivered() {
    std::set<double> amounts;
    for (const Json& record : Records<platform::local::LocalAttribution>("revenue")) {
      amounts.insert(record["revenue"].Number());
    }
    return amounts;
  }

  static void Copy(const TempFolder& from, const TempFolder& to) {
    fs::remove_all(to.Path());
    fs::copy(from.Path(), to.Path(), fs::copy_options::recursive);
  }

  std::string Journal() const { return fs::exists(data.Path(kFile)) ? data.Read(kFile) : ""; }

  const std::string kFile = AdRevenueReporter::kFileName;
};

// Two records are accepted and sent. Each round, the next step of the saves that this takes goes wrong.
TEST_F(OutboxCrash, WhicheverStepOfASaveFailsOrIsCutOffEveryAcceptedRecordIsDelivered) {
  const TempFolder empty, atTheCut;
  std::set<std::string> stepsFailed;
  for (int fatalStep = 0; !HasFailure(); ++fatalStep) {
    Quit();
    Copy(empty, data);
    log.clear();
    Boot();

    int steps = 0;
    std::string previous = "rename", failed, oldJournal;
    std::set<double> accepted, acceptedAtTheCut;
    failsStep = [&](const std::string& step) {
      if (!failed.empty()) return false;
      if (previous == "rename") oldJournal = Journal();
      EXPECT_EQ(Journal(), oldJournal) << "The journal changed before the rename";
      EXPECT_TRUE(step != "rename" || previous == "flush" || previous == "backup")
          << "Renamed before it was on the disk";
      previous = step;
      if (steps++ != fatalStep) return false;
      failed = step;
      Copy(data, atTheCut);
      acceptedAtTheCut = accepted;
      return true;
    };
    for (const double revenue : {1, 2}) {
      Earn(revenue);
      accepted.insert(revenue);
    }
    Run(6);
    failsStep = {};
    if (failed.empty()) break;
    stepsFailed.insert(failed);
    SCOPED_TRACE(fmt::format("step {}, a {}", fatalStep, failed));

    // The game that lives on reports the failure and tries again.
    EXPECT_EQ(Logged(": FileError"), 1);
    ExpectLog(": FileError");
    EXPECT_EQ(Delivered(), accepted);

    // The game that was killed at that moment starts from what the disk held.
    Quit();
    Copy(atTheCut, data);
    Boot();
    Earn(3);
    Step(2);
    EXPECT_EQ(Logged("persistence unavailable"), 0);
    EXPECT_THAT(Delivered(), ::testing::IsSupersetOf(acceptedAtTheCut));
    EXPECT_THAT(ZelvoSDK::Core::AtomicJsonStore<AdRevenueJournal>(data.Path(kFile)).Load().entries, IsEmpty());
  }
  EXPECT_THAT(stepsFailed, ElementsAre("backup", "flush", "rename", "write"));
}

// Each record that comes or goes costs a line, however many wait: a backlog is neither written again for each record
// that is sent, nor for each that is added.
TEST_F(OutboxCrash, ABacklogIsNotRewrittenForEachRecordSentOrAdded) {
  faults["consent.update"] = Fault::Silence();
  Boot();
  AdRevenueJournal backlog;
  for (int i = 0; i < 300; ++i) {
    backlog.entries.push_back({"Net", "USD", 1, 1000. + i, {}});
    for (int parameter = 0; parameter < 11; ++parameter) {
      backlog.entries.back().parameters.push_back({fmt::format("parameter_{}", parameter), std::string(32, 'v')});
    }
  }
  ZelvoSDK::Core::AtomicJsonStore<AdRevenueJournal>(data.Path(kFile)).Save(backlog);
  const size_t size = fs::file_size(data.Path(kFile));

  size_t written = 0;
  bytesWritten = &written;
  for (const double revenue : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) Earn(revenue);
  Run(1);
  EXPECT_LT(written, 10 * 1000U) << "of a backlog of " << size << " bytes";

  faults.erase("consent.update");
  Quit();
  written = 0;
  Boot();
  Earn(11);
  Run(10);
  EXPECT_EQ(Delivered().size(), 311U);
  EXPECT_LT(written, 3 * size);
  bytesWritten = nullptr;
  EXPECT_THAT(ZelvoSDK::Core::AtomicJsonStore<AdRevenueJournal>(data.Path(kFile)).Load().entries, IsEmpty());
}

// A game that is killed at any moment, again and again, while it takes records and sends them: no accepted record is
// lost. Each round a child process plays, reporting on a pipe each record whose report has returned, and dies by
// SIGKILL a few records later; every other round attribution never becomes ready, so that records pile up. As in a
// player's game, the file is opened beside the frames, which take it when it is ready.
TEST_F(OutboxCrash, KilledAtAnyMomentItLosesNoAcceptedRecord) {
  options.awaitBackgroundWork = false;
  std::set<double> accepted;
  double next = 1;
  for (int round = 0; round < 24; ++round) {
    if (round % 2 == 1) {
      faults["consent.update"] = Fault::Silence();
    } else {
      faults.erase("consent.update");
    }
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipe[0]);
      Boot();
      for (double revenue = next;; ++revenue) {
        Earn(revenue);
        if (write(pipe[1], &revenue, sizeof revenue) != sizeof revenue) _exit(1);
        Step();
      }
    }
    close(pipe[1]);
    const int before = 1 + (round * 7) % 37;
    double revenue = 0;
    for (int heard = 0; heard < before && read(pipe[0], &revenue, sizeof revenue) == sizeof revenue; ++heard) {
      accepted.insert(revenue);
      next = revenue + 1;
    }
    kill(child, SIGKILL);
    // What the child managed to say before it died was accepted too.
    while (read(pipe[0], &revenue, sizeof revenue) == sizeof revenue) {
      accepted.insert(revenue);
      next = revenue + 1;
    }
    close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;
  }

  faults.erase("consent.update");
  options.awaitBackgroundWork = true;
  Boot();
  Earn(next);
  accepted.insert(next);
  Run(30);
  EXPECT_EQ(Logged("[ZLTracking] Ad revenue"), 0);
  EXPECT_THAT(Delivered(), ::testing::IsSupersetOf(accepted));
  EXPECT_GT(accepted.size(), 200U);
  EXPECT_THAT(ZelvoSDK::Core::AtomicJsonStore<AdRevenueJournal>(data.Path(kFile)).Load().entries, IsEmpty());
  EXPECT_FALSE(fs::exists(data.Path(kFile + ".damaged")));
}

}  // namespace
}  // namespace test

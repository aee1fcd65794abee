#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/app.h"
#include "engine/core/run.h"

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd(fd) {}
  Descriptor(const std::string& path, int flags) : fd(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(fd, other.fd);
    return *this;
  }
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
  int fd;
};

std::string FolderOf(const std::string& path) { return (fs::path(".") / path).parent_path(); }

class NotRegularCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "files"; }
  std::string message(int) const override { return "not a regular file"; }
};

thread_local const Settings* threadSettings = nullptr;
const std::string kNoFolder;

const std::string& GuardedFolder() {
  return threadSettings ? threadSettings->dataFolder : detail::IsRunning() ? App::Options().dataFolder : kNoFolder;
}

bool SyncsFiles() {
  return threadSettings ? threadSettings->syncFiles : detail::IsRunning() && App::Options().syncFiles;
}

void SyncFolderOf(const std::string& path) {
  if (!SyncsFiles()) return;
  // The change has happened either way; some file systems cannot sync a folder.
  const Descriptor folder(FolderOf(path), O_RDONLY | O_DIRECTORY);
  if (folder.fd >= 0) fsync(folder.fd);
}

/// A file opened for writing, and where it is named.
struct Target {
  Descriptor folder;  ///< None for a name that is the whole path.
  Descriptor file;
  std::string name;
  int follow = 0;  ///< O_NOFOLLOW where links are refused.

  int Folder() const { return folder.fd >= 0 ? folder.fd : AT_FDCWD; }
};

/// The path below `root`, when it lies there.
std::optional<std::string> Below(const std::string& root, const std::string& path) {
  if (root.empty() || path.size() <= root.size() || !path.starts_with(root) || path[root.size()] != '/') return {};
  return path.substr(root.size() + 1);
}

/// Opens the folders on the way down from the data folder one by one, making those that are missing, and refuses
/// one that is a link. Leaves the file's own name in `rest`.
std::error_code OpenGuardedFolder(const std::string& root, std::string& rest, Descriptor& folder) {
  folder = Descriptor(root, O_RDONLY | O_DIRECTORY);
  if (folder.fd < 0) return LastError();
  for (size_t slash; (slash = rest.find('/')) != rest.npos; rest.erase(0, slash + 1)) {
    const std::string name = rest.substr(0, slash);
    if (name.empty() || name == ".") continue;
    if (name == "..") return std::make_error_code(std::errc::permission_denied);
    if (mkdirat(folder.fd, name.c_str(), 0755) != 0 && errno != EEXIST) return LastError();
    Descriptor next(openat(folder.fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (next.fd < 0) {
      struct stat status {};
      const bool link = fstatat(folder.fd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode);
      return link ? std::make_error_code(std::errc::too_many_symbolic_link_levels) : LastError();
    }
    folder = std::move(next);
  }
  return {};
}

/// Regular files are opened for reading too, so that an append can see how the file ends. Anything else is opened
/// for writing alone, so that a pipe without a reader fails instead of taking bytes that nobody reads.
std::error_code OpenForWriting(const std::string& path, int flags, Target& target) {
  std::error_code error;
  std::optional<std::string> rest = Below(GuardedFolder(), path);
  fs::create_directories(rest ? GuardedFolder() : FolderOf(path), error);
  if (error) return error;
  if (rest && rest->find('/') != rest->npos) {
    error = OpenGuardedFolder(GuardedFolder(), *rest, target.folder);
    if (error) return error;
    target.name = std::move(*rest);
  } else {
    target.name = path;
  }
  if (rest) target.follow = O_NOFOLLOW;
  const auto open = [&](int access) {
    target.file =
        Descriptor(openat(target.Folder(), target.name.c_str(), flags | access | target.follow | O_CLOEXEC, 0644));
  };
  open(O_RDWR);
  struct stat status {};
  if (target.file.fd >= 0 && (fstat(target.file.fd, &status) != 0 || !S_ISREG(status.st_mode))) open(O_WRONLY);
  if (target.file.fd < 0 && errno == EACCES) open(O_WRONLY);
  return target.file.fd < 0 ? LastError() : std::error_code();
}

std::error_code WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(written);
  }
  return {};
}

/// A write that fails leaves what was there before it: no file, or the lines before the ones that it added.
std::error_code Put(const std::string& path, std::string_view bytes, bool append, bool sync) {
  Target target;
  // A pipe in place of the file must fail, not wait for a reader.
  std::error_code error = OpenForWriting(path, O_CREAT | O_NONBLOCK | (append ? O_APPEND : O_TRUNC), target);
  if (error) return error;
  struct stat status {};
  if (fstat(target.file.fd, &status) != 0) return LastError();
  const bool regular = S_ISREG(status.st_mode);
  // A kill can cut a line short; the next starts a line of its own.
  char last = '\n';
  std::string ended;
  if (append && regular && status.st_size > 0 && pread(target.file.fd, &last, 1, status.st_size - 1) == 1 &&
      last != '\n') {
    ended = '\n' + std::string(bytes);
    bytes = ended;
  }
  error = WriteAll(target.file.fd, bytes);
  if (!error && sync && fsync(target.file.fd) != 0) error = LastError();
  if (error && regular) {
    if (append) {
      if (ftruncate(target.file.fd, status.st_size) != 0) return error;
    } else {
      unlinkat(target.Folder(), target.name.c_str(), 0);
    }
  }
  return error;
}

/// Closes, on a thread of its own, files that moves have replaced: the system frees a file's blocks when the last name
/// and the last descriptor go, which takes milliseconds for each few megabytes on a busy disk. What is left at exit
/// is closed then.
class Disposal {
 public:
  static void Add(int fd) {
    // Once the thread has gone, as it has while the process exits, at once.
    if (gone) {
      close(fd);
    } else {
      Instance().Queue(fd);
    }
  }

  static void Wait() {
    if (!gone) Instance().Drain();
  }

  Disposal(const Disposal&) = delete;
  ~Disposal() {
    {
      const std::scoped_lock lock(mutex);
      stopping = true;
    }
    changed.notify_all();
    if (worker.joinable()) worker.join();
    gone = true;
  }

 private:
  Disposal() = default;

  static Disposal& Instance() {
    static Disposal disposal;
    return disposal;
  }

  void Queue(int fd) {
    {
      const std::scoped_lock lock(mutex);
      files.push_back(fd);
      if (!worker.joinable()) worker = std::thread([this] { Work(); });
    }
    changed.notify_all();
  }

  void Drain() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return files.empty() && !closing; });
  }

  void Work() {
    std::unique_lock lock(mutex);
    while (true) {
      changed.wait(lock, [this] { return stopping || !files.empty(); });
      if (files.empty()) return;
      const int fd = files.front();
      files.pop_front();
      closing = true;
      lock.unlock();
      close(fd);
      lock.lock();
      closing = false;
      changed.notify_all();
    }
  }

  static inline std::atomic<bool> gone = false;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<int> files;
  bool closing = false;
  bool stopping = false;
  std::thread worker;
};

/// Below this, a replaced file is freed at once.
constexpr off_t kDisposedBytes = 256 * 1024;

/// Keeps a large file that a move is about to replace open, unless it has another name that keeps it anyway: -1 for
/// any other.
int HoldDisplaced(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat status {};
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1 && status.st_size >= kDisposedBytes) {
    return fd;
  }
  close(fd);
  return -1;
}

}  // namespace

Settings AppSettings() {
  if (!detail::IsRunning()) return {};
  return {App::Options().dataFolder, App::Options().syncFiles};
}

ThreadSettings::ThreadSettings(Settings settings) { threadSettings = new Settings(std::move(settings)); }

ThreadSettings::~ThreadSettings() {
  delete threadSettings;
  threadSettings = nullptr;
}

void WaitForDisposals() { Disposal::Wait(); }

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::error_code NotRegular() {
  static const NotRegularCategory category;
  return {1, category};
}

std::error_code Read(const std::string& path, std::string& bytes, size_t maxBytes) {
  bytes.clear();
  // Without O_NONBLOCK, opening a named pipe waits for a writer that may never come.
  const Descriptor file(path, O_RDONLY | O_NONBLOCK);
  if (file.fd < 0) return LastError();
  struct stat status {};
  if (fstat(file.fd, &status) != 0) return LastError();
  if (!S_ISREG(status.st_mode)) return NotRegular();
  char block[65536];
  while (const ssize_t count = read(file.fd, block, sizeof block)) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 || bytes.size() + count > maxBytes) {
      bytes.clear();
      return count < 0 ? LastError() : std::make_error_code(std::errc::file_too_large);
    }
    bytes.append(block, count);
  }
  return {};
}

std::error_code Write(const std::string& path, std::string_view bytes) { return Put(path, bytes, false, SyncsFiles()); }

std::error_code Move(const std::string& from, const std::string& to) {
  const int displaced = HoldDisplaced(to);
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    const std::error_code error = LastError();
    if (displaced >= 0) close(displaced);
    return error;
  }
  SyncFolderOf(to);
  if (displaced >= 0) Disposal::Add(displaced);
  return {};
}

std::error_code KeepCopy(const std::string& from, const std::string& to) {
  // A second name for the same bytes costs nothing, however large they are; `from` is only ever replaced, never
  // written in place. A file system without links gets a copy.
  const std::string beside = to + ".new";
  Remove(beside);
  std::error_code error;
  fs::create_hard_link(from, beside, error);
  if (error) fs::copy_file(from, beside, fs::copy_options::overwrite_existing, error);
  if (!error) error = Move(beside, to);
  if (error) Remove(beside);
  return error;
}

std::error_code SetAside(const std::string& path, std::string_view suffix, std::string& name) {
  for (int copy = 1; copy <= 100; ++copy) {
    name = copy == 1 ? fmt::format("{}{}", path, suffix) : fmt::format("{}{}.{}", path, suffix, copy);
    // A link fails rather than replace what is there.
    if (link(path.c_str(), name.c_str()) == 0) {
      if (unlink(path.c_str()) != 0) return LastError();
      SyncFolderOf(path);
      return {};
    }
    if (errno == EEXIST) continue;
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EXDEV) return LastError();
    if (Exists(name)) continue;
    return Move(path, name);
  }
  return std::make_error_code(std::errc::file_exists);
}

std::error_code Replace(const std::string& path, std::string_view bytes) {
  const std::string beside = path + ".new";
  std::error_code error = Remove(beside);
  if (!error) error = Write(beside, bytes);
  if (!error) error = Move(beside, path);
  if (error) Remove(beside);
  return error;
}

std::error_code Remove(const std::string& path) {
  return unlink(path.c_str()) == 0 || errno == ENOENT ? std::error_code() : LastError();
}

std::error_code Append(const std::string& path, std::string_view lines, bool durable) {
  return Put(path, lines, true, durable && SyncsFiles());
}

std::error_code AppendBounded(const std::string& path, std::string_view lines, size_t maxBytes) {
  std::error_code missing;
  const uintmax_t size = fs::file_size(path, missing);
  const bool full = !missing && size + lines.size() > maxBytes;
  if (full && std::rename(path.c_str(), (path + ".1").c_str()) != 0) return LastError();
  return Put(path, lines, true, false);
}

}  // namespace engine::Files

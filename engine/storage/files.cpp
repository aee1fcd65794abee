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
#include <thread>

#include "engine/app.h"

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

class Descriptor {
 public:
  Descriptor(const std::string& path, int flags) : fd(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
  const int fd;
};

std::string FolderOf(const std::string& path) { return (fs::path(".") / path).parent_path(); }

class NotRegularCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "files"; }
  std::string message(int) const override { return "not a regular file"; }
};

void SyncFolderOf(const std::string& path) {
  if (!App::Options().syncFiles) return;
  // The change has happened either way; some file systems cannot sync a folder.
  const Descriptor folder(FolderOf(path), O_RDONLY | O_DIRECTORY);
  if (folder.fd >= 0) fsync(folder.fd);
}

std::error_code Put(const std::string& path, std::string_view bytes, int mode, bool sync) {
  std::error_code error;
  fs::create_directories(FolderOf(path), error);
  if (error) return error;
  // A pipe in place of the file must fail, not wait for a reader.
  const Descriptor file(path, O_WRONLY | O_CREAT | O_NONBLOCK | mode);
  if (file.fd < 0) return LastError();
  while (!bytes.empty()) {
    const ssize_t written = write(file.fd, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(written);
  }
  return sync && fsync(file.fd) != 0 ? LastError() : std::error_code();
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
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat status {};
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1 && status.st_size >= kDisposedBytes) {
    return fd;
  }
  close(fd);
  return -1;
}

}  // namespace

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

std::error_code Write(const std::string& path, std::string_view bytes) {
  return Put(path, bytes, O_TRUNC, App::Options().syncFiles);
}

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
  std::error_code error = Write(beside, bytes);
  if (!error) error = Move(beside, path);
  if (error) Remove(beside);
  return error;
}

std::error_code Remove(const std::string& path) {
  return unlink(path.c_str()) == 0 || errno == ENOENT ? std::error_code() : LastError();
}

std::error_code Append(const std::string& path, std::string_view bytes, bool durable) {
  return Put(path, bytes, O_APPEND, durable && App::Options().syncFiles);
}

std::error_code AppendBounded(const std::string& path, std::string_view bytes, size_t maxBytes) {
  std::error_code missing;
  const uintmax_t size = fs::file_size(path, missing);
  const bool full = !missing && size + bytes.size() > maxBytes;
  if (full && std::rename(path.c_str(), (path + ".1").c_str()) != 0) return LastError();
  return Put(path, bytes, O_APPEND, false);
}

}  // namespace engine::Files

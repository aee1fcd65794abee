#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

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

std::error_code Put(const std::string& path, std::string_view bytes, int mode, bool sync) {
  std::error_code error;
  fs::create_directories(FolderOf(path), error);
  if (error) return error;
  const Descriptor file(path, O_WRONLY | O_CREAT | mode);
  if (file.fd < 0) return LastError();
  while (!bytes.empty()) {
    const ssize_t written = write(file.fd, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(written);
  }
  return sync && fsync(file.fd) != 0 ? LastError() : std::error_code();
}

}  // namespace

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::error_code Read(const std::string& path, std::string& bytes, size_t maxBytes) {
  bytes.clear();
  const Descriptor file(path, O_RDONLY);
  if (file.fd < 0) return LastError();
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
  if (std::rename(from.c_str(), to.c_str()) != 0) return LastError();
  if (App::Options().syncFiles) {
    // The move has happened either way; some file systems cannot sync a folder.
    const Descriptor folder(FolderOf(to), O_RDONLY | O_DIRECTORY);
    if (folder.fd >= 0) fsync(folder.fd);
  }
  return {};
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

std::error_code AppendBounded(const std::string& path, std::string_view bytes, size_t maxBytes) {
  std::error_code missing;
  const uintmax_t size = fs::file_size(path, missing);
  const bool full = !missing && size + bytes.size() > maxBytes;
  if (full && std::rename(path.c_str(), (path + ".1").c_str()) != 0) return LastError();
  return Put(path, bytes, O_APPEND, false);
}

}  // namespace engine::Files

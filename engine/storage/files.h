// Whole-file reads and writes. None throws: each gives an error code, which is false on success.
//
// Below the running app's data folder a write follows no symbolic link, neither one that stands at the file's own
// name nor a folder on the way to it: each fails with `too_many_symbolic_link_levels`, so that nothing left in the
// folder can send the game's writes elsewhere. Elsewhere (a picture that a tool is told to write) a path is taken as
// it comes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

namespace engine::Files {

/// What writes take from the running app. A thread of its own has no app to ask: it is handed a copy, made on the
/// main thread, and holds it in a ThreadSettings while it works.
struct Settings {
  std::string dataFolder;  ///< Empty: no folder is guarded.
  bool syncFiles = false;
};
/// The running app's, or the defaults when none is running.
Settings AppSettings();

class ThreadSettings {
 public:
  explicit ThreadSettings(Settings settings);
  ThreadSettings(const ThreadSettings&) = delete;
  ~ThreadSettings();
};

bool Exists(const std::string& path);

/// Fails with `no_such_file_or_directory` when it is missing, `file_too_large` beyond `maxBytes`, and NotRegular()
/// when it is a pipe, a device or a folder: those are never opened in a way that could wait.
std::error_code Read(const std::string& path, std::string& bytes, size_t maxBytes);
/// What Read gives for anything but a regular file.
std::error_code NotRegular();

/// Makes missing folders, writes, and waits for the disk (see AppOptions::syncFiles). A write that fails leaves no
/// file.
std::error_code Write(const std::string& path, std::string_view bytes);
/// Renames, over `to` when that exists, in one step. A large file that it replaces is freed on another thread.
std::error_code Move(const std::string& from, const std::string& to);
/// Returns when every file that moves have replaced is freed.
void WaitForDisposals();
/// Makes `to` hold what `from` holds now, whatever later happens to `from`, and leaves `from` in place.
std::error_code KeepCopy(const std::string& from, const std::string& to);
/// Moves a file that cannot be used out of the way as "<path><suffix>", or "<path><suffix>.2" and so on when that is
/// taken: an earlier one is never overwritten. Gives the name that it took.
std::error_code SetAside(const std::string& path, std::string_view suffix, std::string& name);
/// Writes beside `path` and moves into place: a kill at any moment leaves the old or the new bytes. Whatever stands
/// beside, a link too, is replaced.
std::error_code Replace(const std::string& path, std::string_view bytes);
/// A missing file is no failure.
std::error_code Remove(const std::string& path);
/// Adds whole lines to the end of a file, made with its folders when missing. With `durable`, waits for the disk as
/// Write does. Lines that cannot all be written are not written at all, and a last line that a kill cut short is
/// ended first, so that each line stands on its own.
std::error_code Append(const std::string& path, std::string_view lines, bool durable);

/// Adds lines to a log as Append does. One that would pass `maxBytes` first becomes "<path>.1", in place of the one
/// before. Does not wait for the disk, and needs no running app.
std::error_code AppendBounded(const std::string& path, std::string_view lines, size_t maxBytes);

}  // namespace engine::Files

// Whole-file reads and writes. None throws: each gives an error code, which is false on success.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

namespace engine::Files {

bool Exists(const std::string& path);

/// Fails with `no_such_file_or_directory` when it is missing, `file_too_large` beyond `maxBytes`, and NotRegular()
/// when it is a pipe, a device or a folder: those are never opened in a way that could wait.
std::error_code Read(const std::string& path, std::string& bytes, size_t maxBytes);
/// What Read gives for anything but a regular file.
std::error_code NotRegular();

/// Makes missing folders, writes, and waits for the disk (see AppOptions::syncFiles).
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
/// Writes beside `path` and moves into place: a kill at any moment leaves the old or the new bytes.
std::error_code Replace(const std::string& path, std::string_view bytes);
/// A missing file is no failure.
std::error_code Remove(const std::string& path);
/// Adds to the end of a file, made with its folders when missing. With `durable`, waits for the disk as Write does.
std::error_code Append(const std::string& path, std::string_view bytes, bool durable);

/// Adds to a log. One that would pass `maxBytes` first becomes "<path>.1", in place of the one before.
/// Does not wait for the disk, and needs no running app.
std::error_code AppendBounded(const std::string& path, std::string_view bytes, size_t maxBytes);

}  // namespace engine::Files

// Whole files in and out.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace baker {

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": error: cannot be read");
  return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  // A bare file name has no parent, so there is no folder to make.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  // Flushing here brings a failed write, such as on a full disk, into the check; the stream's
  // destructor would drop that error.
  if (!(out << bytes).flush()) throw std::runtime_error(path.string() + ": error: cannot be written");
}

}  // namespace baker

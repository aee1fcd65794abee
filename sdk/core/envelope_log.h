// What changed in a record since it was last written whole: one envelope a line, each added at the end, so that a
// change costs a line however large the record has grown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ZelvoSDK::Core {

class EnvelopeLog {
 public:
  explicit EnvelopeLog(std::string path) : path(std::move(path)) {}

  struct Lines {
    std::vector<std::string> payloads;  ///< Of the lines that verify: one that does not is passed over.
    /// A whole line did not verify. A last line without its line break is no damage: a kill cut it short.
    bool damaged = false;
    bool cutShort = false;
  };

  /// Nothing when there is no file. Throws a FileError when it cannot be read.
  Lines Read() const;
  /// Adds a line for each payload, all or none; with `durable`, they are on the disk when this returns. Throws a
  /// FileError.
  void Append(const std::vector<std::string>& payloads, bool durable) const;
  /// Replaces the whole log with one line, so that a kill leaves the old log or the new. Throws a FileError.
  void Restart(std::string_view payload) const;

  const std::string& Path() const { return path; }

 private:
  std::string path;
};

}  // namespace ZelvoSDK::Core

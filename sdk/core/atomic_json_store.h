// One record in one file, under a checksum, replaced so that a kill at any moment leaves the old record or the new.
//
// The file is {"version":1,"payload":"<the record as JSON>","checksum":"<Base64 of its SHA-256>"}.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/json.h"

namespace ZelvoSDK::Core {

struct InvalidDataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The part of the store that does not depend on the record's type.
class EnvelopeFile {
 public:
  explicit EnvelopeFile(std::string path) : path(std::move(path)) {}

  static std::string Checksum(std::string_view text);

 protected:
  /// Nothing when there is no file.
  std::optional<std::string> ReadPayload() const;
  void WritePayload(const std::string& payload) const;

  std::string path;
};

/// `T` has `Json ToJson() const` and `static std::optional<T> FromJson(const Json&)`. Failures are thrown as
/// InvalidDataError, FileError or JsonError; a damaged file is left as it is.
template <class T>
class AtomicJsonStore : public EnvelopeFile {
 public:
  using EnvelopeFile::EnvelopeFile;

  /// A new record when there is no file.
  T Load() const {
    const std::optional<std::string> payload = ReadPayload();
    if (!payload) return T{};
    std::optional<T> record = T::FromJson(platform::Json::Parse(*payload));
    if (!record) throw InvalidDataError("Invalid persisted SDK data: " + path);
    return std::move(*record);
  }

  /// Keeps the previous file as path + ".bak".
  void Save(const T& value) const { WritePayload(value.ToJson().Dump()); }
};

}  // namespace ZelvoSDK::Core

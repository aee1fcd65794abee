// One record in one file, under a checksum, replaced so that a kill at any moment leaves the old record or the new.
//
// The file is {"version":1,"payload":"<the record as JSON>","checksum":"<Base64 of its SHA-256>"}.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/json.h"

namespace ZelvoSDK::Core {

struct InvalidDataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct FileError : std::runtime_error {
  FileError(const std::string& path, std::error_code code) : runtime_error(path + ": " + code.message()), code(code) {}
  std::error_code code;
};

/// Throws a FileError for a failure.
void Check(std::error_code error, const std::string& path);

/// A record's text with its checksum, as an envelope carries them.
struct Sealed {
  std::string payload, checksum;
};

/// The part of the store that does not depend on the record's type.
class EnvelopeFile {
 public:
  explicit EnvelopeFile(std::string path) : path(std::move(path)) {}

  static std::string Checksum(std::string_view text);
  /// The envelope's text: compact, without a line break.
  static std::string Seal(std::string_view payload);
  /// Nothing when `text` is no envelope of the right version, or its checksum does not match.
  static std::optional<Sealed> Open(std::string_view text);

  const std::string& Path() const { return path; }

  /// Nothing when there is no file.
  std::optional<Sealed> ReadSealed() const;
  /// Gives the checksum that it wrote.
  std::string WritePayload(const std::string& payload) const;

 protected:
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
    const std::optional<Sealed> sealed = ReadSealed();
    return sealed ? Read(sealed->payload) : T{};
  }

  /// A record from a payload that verified.
  T Read(std::string_view payload) const {
    std::optional<T> record = T::FromJson(platform::Json::Parse(payload));
    if (!record) throw InvalidDataError("Invalid persisted SDK data: " + path);
    return std::move(*record);
  }

  /// Keeps the previous file as path + ".bak".
  void Save(const T& value) const { WritePayload(value.ToJson().Dump()); }
};

}  // namespace ZelvoSDK::Core

/*
 * Seals a record's payload into a JSON envelope with a version and a checksum, and verifies both
 * when it is read back. Saving goes from Seal to a temporary file, then a backup copy, then a move
 * over the record. Reading goes through Open and tells a missing file, which gives nothing, from
 * one that fails verification, which throws.
 */
#include "sdk/core/atomic_json_store.h"

#include "engine/storage/files.h"
#include "platform/digest.h"
#include "sdk/core/text.h"

namespace ZelvoSDK::Core {
namespace {

using platform::Json;
namespace Files = engine::Files;

constexpr int kVersion = 1;
constexpr size_t kMaxFileBytes = 64 * 1024 * 1024;

}  // namespace

void Check(std::error_code error, const std::string& path) {
  if (error) throw FileError(path, error);
}

std::string EnvelopeFile::Checksum(std::string_view text) { return platform::Base64(platform::Sha256(text)); }

std::string EnvelopeFile::Seal(std::string_view payload) {
  return Json(Json::Object{{"version", kVersion}, {"payload", std::string(payload)}, {"checksum", Checksum(payload)}})
      .Dump();
}

// Text that is not JSON leaves here as the parser's JsonError, not as nothing. Blank text skips
// the parser and fails the version test.
std::optional<Sealed> EnvelopeFile::Open(std::string_view text) {
  const Json envelope = IsBlank(text) ? Json() : Json::Parse(text);
  Sealed sealed{envelope["payload"].Text(), envelope["checksum"].Text()};
  // An empty payload is refused even when its checksum matches.
  if (envelope["version"] != kVersion || sealed.payload.empty() || !envelope["checksum"].IsText() ||
      sealed.checksum != Checksum(sealed.payload)) {
    return std::nullopt;
  }
  return sealed;
}

std::optional<Sealed> EnvelopeFile::ReadSealed() const {
  std::string text;
  const std::error_code error = Files::Read(path, text, kMaxFileBytes);
  if (error == std::errc::no_such_file_or_directory) return std::nullopt;
  Check(error, path);
  std::optional<Sealed> sealed = Open(text);
  if (!sealed) throw InvalidDataError("Persisted SDK data failed integrity validation: " + path);
  return sealed;
}

std::string EnvelopeFile::WritePayload(const std::string& payload) const {
  const std::string temporary = path + ".tmp";
  // Whatever stands there, a link too, is replaced; a write that fails leaves none.
  Check(Files::Remove(temporary), temporary);
  // The new record is complete under the temporary name before the old one is touched.
  Check(Files::Write(temporary, Seal(payload)), temporary);

  // There must be no moment without a file at `path`: the backup is read only when that one is damaged.
  if (Files::Exists(path)) Check(Files::KeepCopy(path, path + ".bak"), path + ".bak");
  Check(Files::Move(temporary, path), path);
  return Checksum(payload);
}

}  // namespace ZelvoSDK::Core

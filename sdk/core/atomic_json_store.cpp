#include "sdk/core/atomic_json_store.h"

#include <filesystem>

#include "engine/storage/files.h"
#include "platform/digest.h"
#include "sdk/core/text.h"

namespace ZelvoSDK::Core {
namespace {

using platform::Json;
namespace Files = engine::Files;

constexpr int kVersion = 1;
constexpr size_t kMaxFileBytes = 64 * 1024 * 1024;

void Check(std::error_code error, const std::string& path) {
  if (error) throw FileError(path + ": " + error.message());
}

}  // namespace

std::string EnvelopeFile::Checksum(std::string_view text) { return platform::Base64(platform::Sha256(text)); }

std::optional<std::string> EnvelopeFile::ReadPayload() const {
  std::string text;
  const std::error_code error = Files::Read(path, text, kMaxFileBytes);
  if (error == std::errc::no_such_file_or_directory) return std::nullopt;
  Check(error, path);

  const Json envelope = IsBlank(text) ? Json() : Json::Parse(text);
  std::string payload = envelope["payload"].Text();
  if (envelope["version"] != kVersion || payload.empty() || envelope["checksum"] != Checksum(payload)) {
    throw InvalidDataError("Persisted SDK data failed integrity validation: " + path);
  }
  return payload;
}

void EnvelopeFile::WritePayload(const std::string& payload) const {
  const Json envelope = Json::Object{{"version", kVersion}, {"payload", payload}, {"checksum", Checksum(payload)}};
  const std::string temporary = path + ".tmp";
  Check(Files::Write(temporary, envelope.Dump()), temporary);

  if (Files::Exists(path)) {
    // Copied, not renamed: there must be no moment without a file at `path`, because the backup is never read.
    const std::string backup = path + ".bak";
    std::error_code error;
    std::filesystem::copy_file(path, backup, std::filesystem::copy_options::overwrite_existing, error);
    Check(error, backup);
  }
  Check(Files::Move(temporary, path), path);
}

}  // namespace ZelvoSDK::Core

/*
 * Stores payloads as one sealed envelope a line and reads them back in file order. Append adds to
 * the end, while Restart puts a single line in place of everything. Read sorts out what a kill or
 * damage has left, and reports it through two flags.
 */
#include "sdk/core/envelope_log.h"

#include "engine/storage/files.h"
#include "sdk/core/atomic_json_store.h"

namespace ZelvoSDK::Core {
namespace {

namespace Files = engine::Files;

constexpr size_t kMaxFileBytes = 64 * 1024 * 1024;

// A line that is not JSON counts as damaged, like one with a wrong checksum, and does not end the
// read.
std::optional<Sealed> OpenLine(std::string_view line) {
  try {
    return EnvelopeFile::Open(line);
  } catch (const platform::JsonError&) {
    return std::nullopt;
  }
}

}  // namespace

EnvelopeLog::Lines EnvelopeLog::Read() const {
  std::string text;
  const std::error_code error = Files::Read(path, text, kMaxFileBytes);
  if (error == std::errc::no_such_file_or_directory) return {};
  Check(error, path);
  Lines lines;
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find('\n', start);
    // With lines A and B whole and C without its break, the result is A, B and cutShort; C is not
    // even opened.
    if (end == text.npos) {
      lines.cutShort = true;
      break;
    }
    // The lines after a damaged one stand on their own.
    const std::optional<Sealed> line = OpenLine(std::string_view(text).substr(start, end - start));
    if (line) {
      lines.payloads.push_back(line->payload);
    } else {
      lines.damaged = true;
    }
    start = end + 1;
  }
  return lines;
}

void EnvelopeLog::Append(const std::vector<std::string>& payloads, bool durable) const {
  std::string lines;
  for (const std::string& payload : payloads) lines += EnvelopeFile::Seal(payload) + "\n";
  Check(Files::Append(path, lines, durable), path);
}

void EnvelopeLog::Restart(std::string_view payload) const {
  Check(Files::Replace(path, EnvelopeFile::Seal(payload) + "\n"), path);
}

}  // namespace ZelvoSDK::Core

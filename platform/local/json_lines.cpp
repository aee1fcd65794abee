/*
 * Keeps records across two files, the current one and its ".1" predecessor: Append writes to the
 * first, and Read parses both line by line.
 */
#include "platform/local/json_lines.h"

#include <fstream>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/lifetime.h"
#include "engine/storage/files.h"

namespace platform::local {

JsonLines::JsonLines(const std::string& name, size_t maxBytes)
    : path(engine::Lifetime::DataFolder() + "/" + name), maxBytes(maxBytes) {}

bool JsonLines::Append(std::string_view type, Json::Object fields) {
  fields.insert(fields.begin(), {{"time", static_cast<int64_t>(engine::Time::WallNow())}, {"type", type}});
  const std::error_code error = engine::Files::AppendBounded(path, Json(std::move(fields)).Dump() + '\n', maxBytes);
  // `warned` is set only after an error, because && stops early on success; later failures stay
  // out of the log but still return false.
  if (error && !std::exchange(warned, true)) engine::Log::Warning("[Local] Cannot write {}: {}", path, error.message());
  return !error;
}

std::vector<Json> JsonLines::Read(std::string_view type) const {
  std::vector<Json> records;
  // The ".1" file holds the older records, so it goes first; one that does not exist simply yields
  // no lines.
  for (const std::string& part : {path + ".1", path}) {
    std::ifstream file(part, std::ios::binary);
    for (std::string line; std::getline(file, line);) {
      std::optional<Json> record = Json::TryParse(line);
      if (record && (type.empty() || (*record)["type"].Text() == type)) records.push_back(std::move(*record));
    }
  }
  return records;
}

}  // namespace platform::local

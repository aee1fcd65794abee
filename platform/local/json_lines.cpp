#include "platform/local/json_lines.h"

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/lifetime.h"

namespace platform::local {

JsonLines::JsonLines(const std::string& name, size_t maxBytes)
    : path(engine::Lifetime::DataFolder() + "/" + name), maxBytes(maxBytes) {}

bool JsonLines::Append(std::string_view type, Json::Object fields) {
  fields.insert(fields.begin(), {{"time", static_cast<int64_t>(engine::Time::WallNow())}, {"type", type}});
  const std::string line = Json(std::move(fields)).Dump() + '\n';

  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) {
    std::filesystem::create_directories(engine::Lifetime::DataFolder(), error);
  } else if (size + line.size() > maxBytes) {
    std::filesystem::rename(path, path + ".1", error);
  }

  if (!error && std::ofstream(path, std::ios::app | std::ios::binary) << line << std::flush) return true;
  if (!std::exchange(warned, true)) engine::Log::Warning("[Local] Cannot write {}", path);
  return false;
}

std::vector<Json> JsonLines::Read(std::string_view type) const {
  std::vector<Json> records;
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

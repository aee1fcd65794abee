/*
 * Moves settings through three stages: SetDefaults fills `defaults`, Fetch reads the file into
 * `fetched`, and Activate copies that to `active`. Lookups take the active value and fall back to
 * the default when it is null. ReadFile checks values against the defaults, so these must be set
 * before a fetch is answered.
 */
#include "platform/local/local_remote_config.h"

#include "engine/scene/lifetime.h"
#include "engine/storage/files.h"
#include "platform/local/faults.h"

namespace platform::local {
namespace {

constexpr size_t kMaxFileBytes = 64 * 1024;

// A flag needs a flag and a number needs a number; where the default is text, or there is none,
// anything passes. With an integer default, 3000000000 is refused for its size, but 2.5 is let
// through.
bool CanReplace(const Json& value, const Json& usual) {
  if (usual.IsFlag()) return value.IsFlag();
  // The settings are 32 bits wide; a number beyond that would wrap round to an arbitrary one.
  if (usual.IsInteger()) return value.IsNumber() && value.Number() >= INT32_MIN && value.Number() <= INT32_MAX;
  return !usual.IsNumber() || value.IsNumber();
}

Failure Refuse(const std::string& path, const std::string& reason) {
  engine::Log::Warning("[Local] Cannot use {}: {}", path, reason);
  return reason;
}

}  // namespace

void LocalRemoteConfig::SetDefaults(Json::Object values, Completion done) {
  Faults::Answer("config.defaults", std::move(done));
  defaults = std::move(values);
}

void LocalRemoteConfig::Fetch(double, Completion done) {
  Faults::Answer("config.fetch", [self = engine::Ref<LocalRemoteConfig>(this), done](const Failure& failure) {
    // The file is read when the answer is due, not when Fetch is called, so edits made in between
    // count.
    if (self) done(failure ? failure : self->ReadFile());
  });
}

void LocalRemoteConfig::Activate(Completion done) {
  Faults::Answer("config.activate", [self = engine::Ref<LocalRemoteConfig>(this), done](const Failure& failure) {
    if (!self) return;
    if (!failure) self->active = self->fetched;
    done(failure);
  });
}

std::string LocalRemoteConfig::Text(const std::string& key) const {
  const Json& value = Value(key);
  // A null skips Dump, which would write it out as JSON; numbers and flags are dumped, so 5 reads
  // as "5".
  return value.IsText() || value.IsNull() ? value.Text() : value.Dump();
}

Failure LocalRemoteConfig::ReadFile() {
  const std::string path = engine::Lifetime::DataFolder() + "/" + kFile;
  // A missing file counts as an empty object, so the fetch succeeds and the next Activate brings
  // back the defaults.
  std::string text = "{}";
  if (engine::Files::Exists(path)) {
    if (const auto error = engine::Files::Read(path, text, kMaxFileBytes)) return Refuse(path, error.message());
  }

  Json file;
  try {
    file = Json::Parse(text);
  } catch (const JsonError& error) {
    return Refuse(path, error.what());
  }
  if (!file.IsObject()) return Refuse(path, "it must hold one JSON object");

  Json::Object accepted;
  for (const auto& [key, value] : file.Members()) {
    if (CanReplace(value, defaults[key])) {
      accepted.emplace_back(key, value);
    } else {
      engine::Log::Warning("[Local] {}: \"{}\" needs a value like {}", path, key, defaults[key].Dump());
    }
  }
  // Replaced only after the whole file has been read, so a refused file leaves the previous fetch
  // in place.
  fetched = std::move(accepted);
  return {};
}

}  // namespace platform::local

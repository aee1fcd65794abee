#include "engine/storage/prefs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/scene/lifetime.h"
#include "engine/storage/files.h"

namespace engine::Prefs {
namespace {

constexpr size_t kMaxFileBytes = 4 << 20;
constexpr double kSaveDelay = 0.5;
constexpr size_t kDroppedKeysNamed = 8;

using Json = nlohmann::json;
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

std::optional<Value> Read(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_unsigned()) {
    const auto number = value.get<uint64_t>();
    if (number <= uint64_t{std::numeric_limits<int>::max()}) return static_cast<int>(number);
  } else if (value.is_number_integer()) {
    const auto number = value.get<int64_t>();
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
      return static_cast<int>(number);
    }
  } else if (value.is_number_float()) {
    // Beyond a float's range a number would read as infinity, and the next save would drop it.
    const double number = value.get<double>();
    if (std::abs(number) <= std::numeric_limits<float>::max()) return static_cast<float>(number);
  }
  return {};
}

struct Parsed {
  Values values;
  std::vector<std::string> dropped;  ///< The keys whose values are of no type that a preference holds.
};

std::optional<Parsed> Parse(const std::string& text) {
  const auto json = Json::parse(text, nullptr, false);
  if (!json.is_object()) return {};
  Parsed parsed;
  for (const auto& [key, value] : json.items()) {
    if (std::optional<Value> read = Read(value)) {
      parsed.values[key] = std::move(*read);
    } else {
      parsed.dropped.push_back(key);
    }
  }
  return parsed;
}

/// The keys quoted, since they come from a file that anything may have written, and not too many of them.
std::string Named(const std::vector<std::string>& keys) {
  std::string named;
  for (size_t i = 0; i < std::min(keys.size(), kDroppedKeysNamed); ++i) {
    named += (i ? ", " : "") + Json(keys[i]).dump(-1, ' ', true, Json::error_handler_t::replace);
  }
  if (keys.size() > kDroppedKeysNamed) named += " and " + std::to_string(keys.size() - kDroppedKeysNamed) + " more";
  return named;
}

std::string Print(const Values& values) {
  auto json = nlohmann::json::object();
  for (const auto& [key, value] : values) {
    // JSON has no infinity or NaN, and one such value must not cost the whole file.
    if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number)) continue;
    std::visit([&json, &name = key](const auto& held) { json[name] = held; }, value);
  }
  return json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

class Store : public RunState<Store> {
 public:
  Store() {
    Load();
    onPause = Lifetime::PauseChanged().Subscribe([this](bool) { Save(); });
    onQuit = Lifetime::Quitting().Subscribe([this] { Save(); });
  }

  void Changed() {
    unsaved = true;
    // No further frame is promised in the background or on the way out.
    if (Lifetime::IsPaused() || Lifetime::IsQuitting()) return Save();
    if (std::exchange(saveIsDue, true)) return;
    Time::Post(kSaveDelay, [this] {
      saveIsDue = false;
      Save();
    });
  }

  void Save() {
    if (!unsaved || !writable) return;
    const std::error_code error = Files::Replace(path, Print(values));
    unsaved = static_cast<bool>(error);
    if (error && !std::exchange(warned, true)) {
      Log::Warning("Cannot write {} ({}): preferences last only until the game ends", path, error.message());
    }
  }

  Values values;

 private:
  void Load() {
    if (!Files::Exists(path)) return;
    std::string text;
    const std::error_code error = Files::Read(path, text, kMaxFileBytes);
    if (error && error != std::errc::file_too_large) {
      // Perhaps only for now, or only for this user: the file stays as it is, and nothing is written over it.
      writable = false;
      Log::Warning("Cannot read {} ({}): playing with default preferences, which last only until the game ends", path,
                   error.message());
      return;
    }
    std::optional<Parsed> stored = error ? std::nullopt : Parse(text);
    if (stored && stored->dropped.empty()) {
      values = std::move(stored->values);
      return;
    }
    std::string aside;
    const std::error_code stuck = Files::SetAside(path, ".damaged", aside);
    writable = !stuck;
    const std::string setAside = stuck ? "cannot be set aside" : "has been set aside as " + aside;
    if (!stored) return Log::Warning("{} is damaged and {}; starting with default preferences", path, setAside);

    // One value that no preference can hold must not cost the others, the child's opened locks among them.
    values = std::move(stored->values);
    Log::Warning("{} holds values that cannot be read, under {}; it {}, and its other values are kept", path,
                 Named(stored->dropped), setAside);
    // What was kept goes back to disk at once, in place of the file that was set aside.
    unsaved = true;
    Save();
  }

  const std::string path = Lifetime::DataFolder() + "/" + std::string(kFileName);
  bool unsaved = false, saveIsDue = false, warned = false;
  bool writable = true;  ///< False while the file holds what this run could not take and must not lose.
  Subscription onPause, onQuit;
};

template <class T>
T Get(std::string_view key, T fallback) {
  const Values& values = Store::Get().values;
  const auto found = values.find(key);
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
  Store& store = Store::Get();
  const auto [entry, added] = store.values.try_emplace(std::string(key));
  if (!added && entry->second == value) return;
  entry->second = std::move(value);
  store.Changed();
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) { return Get(key, std::string(fallback)); }

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

int Increment(std::string_view key) {
  const int count = GetInt(key);
  const int raised = count == std::numeric_limits<int>::max() ? count : count + 1;
  SetInt(key, raised);
  return raised;
}

bool Has(std::string_view key) { return Store::Get().values.contains(key); }

void Delete(std::string_view key) {
  if (Store::Get().values.erase(std::string(key))) Store::Get().Changed();
}

void DeleteAll() {
  Store::Get().values.clear();
  Store::Get().Changed();
}

void Save() { Store::Get().Save(); }

}  // namespace engine::Prefs

// The player's preferences: integers, floats and texts by key, kept in one file in the data folder.
//
// The file is replaced atomically on Save, on pause, on quit and within a second of any change. A key holds one value;
// read as another type, it gives the default.
#pragma once

#include <string>
#include <string_view>

namespace engine::Prefs {

inline constexpr std::string_view kFileName = "preferences.json";

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

/// Raises the counter under `key` (0 when absent) by one and gives its new value. At the largest int it stays there:
/// a count that long has done its work, and one more would wrap it round to the most negative.
int Increment(std::string_view key);

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

/// Writes now, if anything changed. When the folder is unwritable it warns once, and the values live on in memory.
void Save();

}  // namespace engine::Prefs

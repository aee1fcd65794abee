// Templates, settings and sprites by name.
#pragma once

#include <optional>
#include <string_view>

#include "engine/content/schema.h"

namespace engine::Content {

/// A template is named by its path under Templates/ or by its file's stem, without ".yaml".
bool HasTemplate(std::string_view name);
/// A new object from a template, last under `parent`. Empty, with an error in the log, when it is missing or broken.
ObjectRef Instantiate(std::string_view name, const ObjectRef& parent = {});

/// "sheet/name"; empty when there is none.
SpriteRef FindSprite(std::string_view name);

bool ReadSettings(std::string_view name, const TypeInfo& type, void* out);

/// Settings/<name>.yaml. Nothing when the file is missing, or broken (which is logged as an error).
template <Record T>
std::optional<T> LoadSettings(std::string_view name) {
  std::optional<T> settings(std::in_place);
  if (!ReadSettings(name, TypeOf<T>(), &*settings)) settings.reset();
  return settings;
}

}  // namespace engine::Content

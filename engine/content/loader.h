// Reads scenes, templates and settings strictly. The game and the content check use the same functions.
#pragma once

#include <memory>

#include "engine/content/findings.h"
#include "engine/scene/object.h"

namespace engine {

struct Loaded : Findings {
  /// Its children are the file's top-level objects, complete but outside the world: none of their hooks has run.
  std::unique_ptr<Object> holder;
};

Loaded LoadSceneFile(std::string_view path);
/// With the defaults of all of its parameters.
Loaded LoadTemplate(std::string_view name);
Findings LoadSettingsFile(std::string_view path, const TypeInfo& type, void* out);

}  // namespace engine

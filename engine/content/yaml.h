// Turns YAML text into Nodes.
#pragma once

#include "engine/content/node.h"

namespace engine {

/// `file` must outlive the result. Throws a ContentError for bad syntax, an alias or a repeated key.
Node ParseYaml(const std::string& text, std::string_view file);

}  // namespace engine

#include "engine/content/registry.h"

namespace engine {

void RegisterEngine(Registry&) {}

}  // namespace engine

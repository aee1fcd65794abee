#include "engine/ui/register.h"
#include "engine/content/registry.h"
#include "engine/input/pointer_events.h"

namespace engine {

void RegisterEngine(Registry& registry) {
  RegisterUi(registry);
  RegisterInput(registry);
}

}  // namespace engine

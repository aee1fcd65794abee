#include "framework/register.h"

namespace Kestrova {

void RegisterFramework(engine::Registry&) {}

}  // namespace Kestrova

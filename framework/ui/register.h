// Makes the framework's UI components known to scenes.
#pragma once

#include "engine/scene/fwd.h"

namespace Kestrova::UI::Api {

void RegisterUi(engine::Registry& registry);

}  // namespace Kestrova::UI::Api

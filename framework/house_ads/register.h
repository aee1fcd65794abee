// Makes the scene switchers and the house-ad components known to scenes.
#pragma once

#include "engine/scene/fwd.h"

namespace Kestrova::HouseAds::Api {

void RegisterHouseAds(engine::Registry& registry);

}  // namespace Kestrova::HouseAds::Api

#include "framework/ui/register.h"

#include "engine/content/registry.h"
#include "framework/ui/dynamic_grid.h"
#include "framework/ui/popup_base.h"

namespace Kestrova::UI::Api {

void RegisterUi(Registry& registry) {
  registry.Add<TextBase, DynamicGrid, PopupBase, PopupButton, PopupImage, PopupLabel>();
}

}  // namespace Kestrova::UI::Api

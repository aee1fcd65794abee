#include "framework/ui/register.h"

#include "engine/content/registry.h"
#include "framework/ui/dynamic_grid.h"
#include "framework/ui/popup_base.h"
#include "framework/ui/popup_handler.h"

namespace Kestrova::UI::Api {

void RegisterUi(Registry& registry) {
  registry.Add<TextBase, DynamicGrid, PopupBase, PopupButton, PopupImage, PopupLabel>();
  // Nothing in the game shows a popup yet, but the templates must load whenever one does.
  using Impl::PopupHandler;
  for (const std::string_view name : {PopupHandler::WindowTemplate, PopupHandler::ButtonTemplate,
                                      PopupHandler::ImageTemplate, PopupHandler::LabelTemplate}) {
    registry.UsesTemplate(name);
  }
}

}  // namespace Kestrova::UI::Api

/*
 * Adds the concrete interface components to the given registry. Bases such as Graphic, Layout and
 * ScreenFitter are absent, as their pure virtual methods rule out instances.
 */
#include "engine/ui/register.h"

#include "engine/content/registry.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace engine {

void RegisterUi(Registry& registry) {
  registry.Add<Image, RoundedBox, Text>();
  registry.Add<Camera, Canvas, CanvasGroup, CanvasScaler, Clip, SafeArea>();
  registry.Add<RowLayout, ColumnLayout, GridLayout>();
  registry.Add<Button, ToggleButton, Slider, ScrollBar, ScrollView>();
}

}  // namespace engine

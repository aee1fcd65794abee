/*
 * Hands the three tool components, DragControl, CleanToolControl and DragToolManager, to the
 * registry in one call.
 */
#include "game/recipes/tools/register.h"

#include "engine/content/registry.h"
#include "game/recipes/tools/clean_tool_control.h"
#include "game/recipes/tools/drag_control.h"
#include "game/recipes/tools/drag_tool_manager.h"

void RegisterStepTools(Registry& registry) { registry.Add<DragControl, CleanToolControl, DragToolManager>(); }

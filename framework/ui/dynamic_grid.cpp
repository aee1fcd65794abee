/*
 * Clears the cell size, waits, then divides the object's size by the column and row counts.
 */
#include "framework/ui/dynamic_grid.h"

#include <algorithm>

#include "engine/ui/layout.h"

namespace Kestrova::UI::Api {

void DynamicGrid::Describe(Schema<DynamicGrid>& schema) {
  schema.Optional(MEMBER(resizeOnEnable), MEMBER(delay), MEMBER(collumns), MEMBER(rows)).Needs<engine::GridLayout>();
}

void DynamicGrid::OnEnabled() {
  if (resizeOnEnable) StartRoutine(Resize());
}

Routine DynamicGrid::Resize() {
  const Ref<engine::GridLayout> gridLayout = Sibling<engine::GridLayout>();
  if (!gridLayout) co_return;
  gridLayout->cellSize = {0, 0};
  co_await Seconds{delay};
  // The size is read only after the wait. A 600 by 400 rectangle with 3 columns and 2 rows gives
  // cells of 200 by 200.
  gridLayout->cellSize = Owner()->Size() / Vec2(std::max(collumns, 1), std::max(rows, 1));
}

}  // namespace Kestrova::UI::Api

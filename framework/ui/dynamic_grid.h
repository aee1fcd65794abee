// Sizes the cells of a grid layout so that they fill its rectangle, once that has had time to settle.
#pragma once

#include "engine/prelude.h"

namespace Kestrova::UI::Api {

class DynamicGrid final : public Component {
 public:
  static void Describe(Schema<DynamicGrid>& schema);

 private:
  void OnEnabled() override;
  void OnFirstFrame() override { StartRoutine(Resize()); }

  Routine Resize();

  bool resizeOnEnable = false;
  float delay = 0.2F;  ///< Meanwhile the cells have no size.
  // 0 counts as 1.
  int collumns = 1;
  int rows = 1;
};

}  // namespace Kestrova::UI::Api

// A progress bar's fill that shows how far something has grown, for steps whose work is its size.
#pragma once

#include "engine/prelude.h"

/// Each frame, its object's x scale becomes the share of the way that `watch`'s x scale has gone from `from` to `to`.
class Gauge : public Component {
 public:
  static void Describe(Schema<Gauge>& schema);

 private:
  void OnLateFrame() override;

  ObjectRef watch;
  float from = 0, to = 1;
};

// Fades its own image in or out, and the alpha ramp that fades and cooked looks share.
#pragma once

#include "engine/prelude.h"
#include "engine/ui/image.h"

/// A ramp stops once it has passed this, and is not snapped to 1.
inline constexpr float kRampEnd = 0.99F;

/// Step by step, at `speed` alpha per second, `in` becomes white and opaque and `out` white and transparent. Either
/// may be empty. The first step is taken at once, the others at the ends of frames.
Routine AlphaRamp(Ref<engine::Image> in, Ref<engine::Image> out, float speed);

class Fade : public Component {
 public:
  static void Describe(Schema<Fade>& schema);

  void FadeIn() { BeginFade(true); }
  void FadeOut() { BeginFade(false); }
  /// True fades in. An earlier fade runs on beside it.
  void BeginFade(bool fade);

  float speed = 0;
};

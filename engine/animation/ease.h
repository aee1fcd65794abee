// Easing curves.
#pragma once

#include "engine/core/enum_names.h"

namespace engine {

enum class Ease {
  Linear,
  Smooth,  ///< Gentle at both ends.
  Spring,  ///< Overshoots, and swings to rest.
  Step,    ///< Holds, then jumps at the end.
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};
ENUM_NAMES(Ease, Linear, Smooth, Spring, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
           OutCubic, InOutCubic, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack, OutElastic, OutBounce)

/// The share of the way at the share `t` of the time: exactly 0 up to 0, and exactly 1 from 1 on.
float Evaluate(Ease ease, float t);

}  // namespace engine

#include "engine/animation/ease.h"

#include <algorithm>

#include "engine/core/math.h"

namespace engine {
namespace {

// Each family is one curve that eases in; its mirror image eases out.
using Family = float (*)(float);

/// 1 - cos(t * pi / 2) for t in [0, 1], to within a few float steps and without a call: the cosine's series up to
/// its seventh term, in powers of y = (t * pi / 2)^2 grouped so that the processor can work on them side by side.
float Sine(float t) {
  const float x = t * (kPi / 2), y = x * x, y2 = y * y, y4 = y2 * y2;
  const float low = (-1.F / 2 + y * (1.F / 24)) + y2 * (-1.F / 720 + y * (1.F / 40320));
  const float high = -1.F / 3628800 + y * (1.F / 479001600);
  return -y * (low + y4 * high);
}

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Expo(float t) { return (std::exp2(10 * t) - 1) / 1023; }
float Back(float t) { return t * t * (2.7F * t - 1.7F); }

float Out(Family in, float t) { return 1 - in(1 - t); }
/// Without a branch on the half (see Pick): the smaller of the two arguments is the one that the half takes.
float InOut(Family in, float t) {
  const float half = in(std::min(2 * t, 2 - 2 * t)) / 2;
  return Pick(t >= 0.5F, half, 1 - half);
}

/// A weight let go from rest, with its swing damped so that it is still at t = 1.
float Spring(float t) {
  constexpr float kDamping = 5, kSwing = 3 * kPi;
  const float away = std::exp(-kDamping * t) * (std::cos(kSwing * t) + kDamping / kSwing * std::sin(kSwing * t));
  return 1 - away * (1 - t * t);
}

/// A fall and three hops, each half as long as the one before.
float Bounce(float t) {
  float x = t * 2.75F;
  float half = 1;
  while (x > half && half > 0.125F) {
    x -= half * 1.5F;
    half /= 2;
  }
  return 1 - half * half + x * x;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::Smooth: return t * t * (3 - 2 * t);
    case Ease::Spring: return Spring(t);
    case Ease::Step: return 0;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InExpo: return Expo(t);
    case Ease::OutExpo: return Out(Expo, t);
    case Ease::InOutExpo: return InOut(Expo, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    case Ease::OutElastic: return 1 - Expo(1 - t) * std::cos(t * 6.5F * kPi);
    case Ease::OutBounce: return Bounce(t);
  }
  return t;
}

}  // namespace engine

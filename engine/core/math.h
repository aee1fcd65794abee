// Vectors, rectangles, colours and the 2D affine map.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = 3.14159265358979F;

constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

/// Exactly `from` at 0 and exactly `to` at 1; `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from * (1 - t) + to * t;
}

/// `second` if `pickSecond`, else `first`, without a branch. Where thousands of objects a frame each go one way or the
/// other, and each keeps its way for many frames, the processor cannot learn the ways of so many, and a branch that it
/// guesses wrong costs more than both values.
inline float Pick(bool pickSecond, float first, float second) {
  const uint32_t mask = 0U - static_cast<uint32_t>(pickSecond);
  return std::bit_cast<float>((std::bit_cast<uint32_t>(first) & ~mask) | (std::bit_cast<uint32_t>(second) & mask));
}

// Stage distances are far from overflowing a float when squared, and the layouts ask for them in every frame: the
// library's hypot, which guards against that, takes several times as long.
inline float Distance(Vec3 a, Vec3 b) {
  const Vec3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}
inline float Distance2D(Vec2 a, Vec2 b) {
  const Vec2 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y);
}

/// An axis-aligned rectangle; (x, y) is its least corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  static Rect Around(Vec2 centre, Vec2 size) { return Between(centre - size / 2.F, centre + size / 2.F); }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  /// Touching edges count.
  bool Overlaps(const Rect& o) const {
    return x <= o.x + o.width && o.x <= x + width && y <= o.y + o.height && o.y <= y + height;
  }
  bool operator==(const Rect&) const = default;
};

/// Straight (not premultiplied) RGBA in 0..1; white by default.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.F, (rgb >> 8 & 255) / 255.F, (rgb & 255) / 255.F, alpha};
  }
  static constexpr Color White(float alpha = 1) { return {1, 1, 1, alpha}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  bool operator==(const Color&) const = default;
};

/// Maps p to `origin + xAxis * p.x + yAxis * p.y`.
struct Affine {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};

  Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 Apply(Vec2 p) const { return origin + Direction(p); }
  /// `inner` first, then this.
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), Apply(inner.origin)};
  }

  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  bool IsInvertible() const { return std::abs(Determinant()) > 1e-14F; }
  /// The point that maps to `p`. Needs IsInvertible().
  Vec2 Unapply(Vec2 p) const {
    const Vec2 d = p - origin;
    return Vec2{d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y} / Determinant();
  }

  /// The smallest axis-aligned rectangle around the image of `rect`.
  Rect Bounds(const Rect& rect) const {
    return Rect::Around(Apply(rect.Centre()), {std::abs(xAxis.x) * rect.width + std::abs(yAxis.x) * rect.height,
                                               std::abs(xAxis.y) * rect.width + std::abs(yAxis.y) * rect.height});
  }
};

}  // namespace engine

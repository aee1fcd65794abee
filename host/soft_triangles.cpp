#include "host/soft_triangles.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace host {
namespace {

/// Twelve halvings bring a triangle of 4096 times the area allowed within it, more than any screen shows. One that
/// reaches further, or whose corners are not finite, still goes in at most 4096 pieces.
constexpr int kMaxCuts = 12;

float Area(const engine::Vertex& a, const engine::Vertex& b, const engine::Vertex& c) {
  return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

float LengthSquared(const engine::Vertex& a, const engine::Vertex& b) {
  return (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
}

engine::Vertex Halfway(const engine::Vertex& a, const engine::Vertex& b) {
  const auto channel = [](uint8_t from, uint8_t to) { return static_cast<uint8_t>((from + to + 1) / 2); };
  return {(a.x + b.x) / 2,   (a.y + b.y) / 2,   channel(a.r, b.r), channel(a.g, b.g),
          channel(a.b, b.b), channel(a.a, b.a), (a.u + b.u) / 2,   (a.v + b.v) / 2};
}

void Cut(std::vector<engine::Vertex>& vertices, int a, int b, int c, float maxArea, int depth, std::vector<int>& out) {
  if (depth == kMaxCuts || !(Area(vertices[a], vertices[b], vertices[c]) > maxArea)) {
    out.insert(out.end(), {a, b, c});
    return;
  }
  // Rotated so that a-b is the longest side; the winding stays as it was.
  const float ab = LengthSquared(vertices[a], vertices[b]), bc = LengthSquared(vertices[b], vertices[c]),
              ca = LengthSquared(vertices[c], vertices[a]);
  if (bc > ab && bc >= ca) {
    std::tie(a, b, c) = std::tuple(b, c, a);
  } else if (ca > ab && ca > bc) {
    std::tie(a, b, c) = std::tuple(c, a, b);
  }
  const int middle = static_cast<int>(vertices.size());
  vertices.push_back(Halfway(vertices[a], vertices[b]));
  Cut(vertices, a, middle, c, maxArea, depth + 1, out);
  Cut(vertices, middle, b, c, maxArea, depth + 1, out);
}

}  // namespace

float SoftTriangleArea(int textureSide) {
  // The rasteriser works in half pixels, so a triangle's doubled area there is eight times its area in pixels. Half
  // of what 32 bits hold leaves room for its rounding of the corners.
  constexpr float kProductLimit = float(1U << 30);
  return kProductLimit / 8 / static_cast<float>(std::max(textureSide, 1));
}

void CutTriangles(std::vector<engine::Vertex>& vertices, std::span<const int> indices, float maxArea,
                  std::vector<int>& out) {
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    Cut(vertices, indices[i], indices[i + 1], indices[i + 2], maxArea, 0, out);
  }
}

}  // namespace host

// A small convex polygon that can be cut along lines, for fills and clipping.
#pragma once

#include <array>
#include <initializer_list>

#include "engine/render/mesh.h"

namespace engine {

class Polygon {
 public:
  /// Three or four corners, which leaves room for four cuts.
  Polygon(std::initializer_list<MeshVertex> vertices);
  /// As Mesh::AddQuad.
  Polygon(const Rect& rect, Color color, const Rect& uv);

  /// Keeps the side of the line through `point` that `normal` points to.
  Polygon& Cut(Vec2 point, Vec2 normal);
  Polygon& CutTo(const Rect& rect);

  void AddTo(Mesh& mesh) const;

 private:
  std::array<MeshVertex, 8> corners;
  size_t count = 0;
};

}  // namespace engine

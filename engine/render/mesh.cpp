/*
 * Collects textured triangles into a mesh, and cuts convex polygons before they join one. A
 * Polygon is cut in place, then AddTo fans it into the mesh's current part, so SetTexture has to
 * come before AddTo.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/render/polygon.h"

namespace engine {

void Mesh::Clear() {
  vertices.clear();
  indices.clear();
  // One part stays, so that SetTexture can rely on back() and triangles added before it are plain
  // colour.
  parts.assign(1, {nullptr, 0});
}

void Mesh::SetTexture(const Texture* texture) {
  const int next = static_cast<int>(indices.size());
  // A part with no indices yet is retextured instead of being left behind empty.
  if (parts.back().firstIndex == next) {
    parts.back().texture = texture;
  } else if (parts.back().texture != texture) {
    parts.push_back({texture, next});
  }
}

int Mesh::AddVertex(Vec2 position, Color color, Vec2 uv) {
  vertices.push_back({position, color, uv});
  return static_cast<int>(vertices.size()) - 1;
}

void Mesh::AddTriangle(int a, int b, int c) {
  indices.push_back(a);
  indices.push_back(b);
  indices.push_back(c);
}

void Mesh::AddQuad(const Rect& rect, Color color, const Rect& uv) {
  const float right = rect.x + rect.width, top = rect.y + rect.height;
  const int first = AddVertex({rect.x, top}, color, {uv.x, uv.y});
  AddVertex({right, top}, color, {uv.x + uv.width, uv.y});
  AddVertex({right, rect.y}, color, {uv.x + uv.width, uv.y + uv.height});
  AddVertex({rect.x, rect.y}, color, {uv.x, uv.y + uv.height});
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
}

Polygon::Polygon(std::initializer_list<MeshVertex> vertices) : count(vertices.size()) {
  std::copy(vertices.begin(), vertices.end(), corners.begin());
}

Polygon::Polygon(const Rect& rect, Color color, const Rect& uv)
    : Polygon({{{rect.x, rect.Max().y}, color, uv.Min()},
               {rect.Max(), color, {uv.Max().x, uv.y}},
               {{rect.Max().x, rect.y}, color, uv.Max()},
               {rect.Min(), color, {uv.x, uv.Max().y}}}) {}

// Keeps the corners at depth 0 or more and adds one where an edge crosses the line: depths 3 and
// -1 cross at t = 3 / 4. Only the ratio counts, so `normal` need not have unit length.
Polygon& Polygon::Cut(Vec2 point, Vec2 normal) {
  const Polygon whole = *this;
  const auto depth = [&](const MeshVertex& v) {
    return (v.position.x - point.x) * normal.x + (v.position.y - point.y) * normal.y;
  };
  const auto keep = [&](const MeshVertex& v) {
    if (count < corners.size()) corners[count++] = v;  // Rounding can make a sliver cross a line more than twice.
  };
  count = 0;
  for (size_t i = 0; i < whole.count; ++i) {
    const MeshVertex &from = whole.corners[i], &to = whole.corners[(i + 1) % whole.count];
    const float a = depth(from), b = depth(to);
    if (a >= 0) keep(from);
    // A corner right on the line makes the product 0, so it is kept once, with no crossing added
    // beside it.
    if (a * b < 0) {
      const float t = a / (a - b);
      keep({Lerp(from.position, to.position, t), Lerp(from.color, to.color, t), Lerp(from.uv, to.uv, t)});
    }
  }
  return *this;
}

Polygon& Polygon::CutTo(const Rect& rect) {
  // Each normal points into the rectangle.
  return Cut(rect.Min(), {1, 0}).Cut(rect.Min(), {0, 1}).Cut(rect.Max(), {-1, 0}).Cut(rect.Max(), {0, -1});
}

void Polygon::AddTo(Mesh& mesh) const {
  if (count < 3) return;
  const int first = static_cast<int>(mesh.vertices.size());
  mesh.vertices.insert(mesh.vertices.end(), corners.begin(), corners.begin() + count);
  // A fan from the first corner, which a convex shape allows: five corners give 0-1-2, 0-2-3 and
  // 0-3-4.
  for (int i = 2; i < static_cast<int>(count); ++i) mesh.AddTriangle(first, first + i - 1, first + i);
}

}  // namespace engine

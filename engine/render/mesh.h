// The triangles of one graphic, in its object's local units.
#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace engine {

struct MeshVertex {
  Vec2 position;
  Color color;
  Vec2 uv{0, 0};
};

struct Mesh {
  /// The indices from `firstIndex` up to the next part's are drawn with `texture`.
  struct Part {
    const Texture* texture;
    int firstIndex;
  };

  void Clear();

  /// For the triangles added from now on. A mesh starts with none: plain colour.
  void SetTexture(const Texture* texture);

  /// Returns its index.
  int AddVertex(Vec2 position, Color color, Vec2 uv = {0, 0});
  void AddTriangle(int a, int b, int c);
  /// `uv` counts from the texture's top left, so its least corner lands on the rectangle's top left.
  void AddQuad(const Rect& rect, Color color, const Rect& uv = {});

  std::vector<MeshVertex> vertices;
  std::vector<int> indices;
  std::vector<Part> parts{{nullptr, 0}};
};

}  // namespace engine

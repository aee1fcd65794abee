// One frame as textured triangles, ready for a host to submit.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

/// Laid out so that a host can hand the array to its renderer as it is.
struct Vertex {
  float x, y;          ///< In pixels from the top left.
  uint8_t r, g, b, a;  ///< Straight alpha; multiplies the texture.
  float u, v;          ///< In 0..1 from the top left.
};

/// One draw call: a run of DrawList::indices.
struct Batch {
  const Texture* texture = nullptr;  ///< Null for plain colour. Valid until the next App::Step.
  int firstIndex = 0, indexCount = 0;
};

struct DrawList {
  Color background;
  std::vector<Vertex> vertices;
  std::vector<int> indices;    ///< Three to a triangle, of either winding, counted from the first of all vertices.
  std::vector<Batch> batches;  ///< Back to front.
};

/// Replaces the list's contents with what the running app shows. Keep the list between frames: its memory is reused.
void DrawStage(DrawList& list);

}  // namespace engine

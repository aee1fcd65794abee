// Cuts triangles small enough for SDL's software renderer to draw. Its rasteriser finds each texel through a texture
// coordinate in pixels times four times a triangle's doubled area, all in 32 bits: a large turned sprite of a large
// page overflows that, and reads far outside the texture.
#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace host {

/// The most pixels that one triangle may cover there with a texture whose longer side has `textureSide` pixels.
float SoftTriangleArea(int textureSide);

/// Appends to `out` the triangles of `indices` (three to a triangle, into `vertices`), each cut in halves across its
/// longest side until it covers at most `maxArea` pixels. The corners that the cuts make go onto `vertices`, their
/// colours and texture coordinates halfway between those of the side's ends.
void CutTriangles(std::vector<engine::Vertex>& vertices, std::span<const int> indices, float maxArea,
                  std::vector<int>& out);

}  // namespace host

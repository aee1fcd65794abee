/*
 * Draws a slanted strip of light as a small grid whose vertex alphas shape the glint; `time`
 * places the strip, and nothing is built outside 0 to 1.
 */
#include "engine/animation/shine.h"

#include "engine/content/schema.h"

namespace engine {

void Shine::Describe(Schema<Shine>& schema) {
  Graphic::Describe(schema);
  schema.Optional(MEMBER(time), MEMBER(width));
}

void Shine::SetFloat(std::string_view property, float value) {
  if (property == "_time") time = value;
  if (property == "_width") width = value;
}

void Shine::BuildMesh(Mesh& mesh) const {
  if (time <= 0 || time >= 1) return;
  constexpr int kRows = 9, kColumns = 5;
  constexpr float kSlant = 0.35F, kBrightness[kColumns] = {0, 0.4F, 0.75F, 0.4F, 0};
  const Object& object = *Owner();
  const Vec2 size = object.Size() == Vec2(0) && object.Parent() ? object.Parent()->Size() : object.Size();

  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // In -1..1 across the rectangle. The glint dies away towards the inscribed ellipse, beyond which most pictures
      // are transparent.
      const float y = 2.F * row / (kRows - 1) - 1;
      // At mid-height the strip's right edge is at -1 when time is 0, and its left edge at 1 when
      // time is 1, so it enters and leaves unseen.
      const float x = Lerp(-1 - width, 1 + width, time) + width * (2.F * column / (kColumns - 1) - 1) + kSlant * y;
      // Full strength up to x² + y² = 0.5, then falling to 0 at the ellipse.
      const float alpha = color.a * kBrightness[column] * Clamp01(2 * (1 - x * x - y * y));
      const int corner = mesh.AddVertex(object.LocalRect().Centre() + Vec2{x, y} * size / 2.F, color.WithAlpha(alpha));
      // The first row and column have no earlier neighbours to form a cell with.
      if (row == 0 || column == 0) continue;
      mesh.AddTriangle(corner, corner - 1, corner - kColumns);
      mesh.AddTriangle(corner - 1, corner - kColumns - 1, corner - kColumns);
    }
  }
}

}  // namespace engine

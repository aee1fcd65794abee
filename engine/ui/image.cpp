#include "engine/ui/image.h"

#include <algorithm>

#include "engine/content/schema.h"
#include "engine/render/polygon.h"

namespace engine {
namespace {

/// A stretch of one axis of a sprite, as shares of the rectangle and of the sprite's pixels.
struct Slice {
  float from, to;
  float pixelsFrom, pixelsTo;
};

/// One axis of a sprite: its two margins and its middle, without what is empty or was trimmed away.
class Slices {
 public:
  /// All in shares of the sprite; the margins take `marginScale` times their share of the rectangle.
  Slices(float firstMargin, float lastMargin, float marginScale, float drawnFrom, float drawnLength) {
    const float source[] = {0, firstMargin, 1 - lastMargin, 1};
    const float target[] = {0, firstMargin * marginScale, 1 - lastMargin * marginScale, 1};
    for (int i = 0; i < 3; ++i) {
      const float from = std::max(source[i], drawnFrom), to = std::min(source[i + 1], drawnFrom + drawnLength);
      if (from > to || target[i] >= target[i + 1]) continue;
      // Margins that meet leave a middle of no width, which still has to be stretched over the gap.
      const float length = source[i + 1] - source[i];
      if (from == to && length > 0) continue;
      slices[count++] = {length > 0 ? Lerp(target[i], target[i + 1], (from - source[i]) / length) : target[i],
                         length > 0 ? Lerp(target[i], target[i + 1], (to - source[i]) / length) : target[i + 1],
                         (from - drawnFrom) / drawnLength, (to - drawnFrom) / drawnLength};
    }
  }

  const Slice* begin() const { return slices; }
  const Slice* end() const { return slices + count; }

 private:
  Slice slices[3];
  int count = 0;
};

Vec2 Outwards(Side side) {
  switch (side) {
    case Side::Left: return {-1, 0};
    case Side::Right: return {1, 0};
    case Side::Bottom: return {0, -1};
    case Side::Top: break;
  }
  return {0, 1};
}

/// Adds what the image's fill of `whole` leaves of one quad.
void AddFilled(Mesh& mesh, const Image& image, const Rect& whole, const Rect& quad, const Rect& uv) {
  if (image.fill == Fill::None || image.fillAmount >= 1) return mesh.AddQuad(quad, image.color, uv);

  if (image.fill != Fill::Radial) {
    const Side origin = image.fill == Fill::Horizontal ? (image.fillOrigin == Side::Right ? Side::Right : Side::Left)
                                                       : (image.fillOrigin == Side::Top ? Side::Top : Side::Bottom);
    const Vec2 edge = whole.Centre() + Outwards(origin) * whole.Size() * (0.5F - image.fillAmount);
    return Polygon(quad, image.color, uv).Cut(edge, Outwards(origin)).AddTo(mesh);
  }

  // Angles are those of a square that is stretched to the rectangle. Cuts can only leave a convex wedge, so the sweep
  // is made of two, each less than half a turn.
  const float sense = image.fillClockwise ? -1 : 1;
  const float first = std::atan2(Outwards(image.fillOrigin).y, Outwards(image.fillOrigin).x);
  const float halfSweep = sense * kPi * image.fillAmount;
  const auto ahead = [&](float angle) {
    return Vec2{-std::sin(angle) * whole.height, std::cos(angle) * whole.width} * sense;
  };
  for (const float from : {first, first + halfSweep}) {
    Polygon(quad, image.color, uv)
        .Cut(whole.Centre(), ahead(from))
        .Cut(whole.Centre(), -ahead(from + halfSweep))
        .AddTo(mesh);
  }
}

}  // namespace

void Image::Describe(Schema<Image>& schema) {
  Graphic::Describe(schema);
  schema.Optional(MEMBER(sprite), MEMBER(preserveAspect))
      .Optional(MEMBER(fill), MEMBER(fillAmount), MEMBER(fillOrigin), MEMBER(fillClockwise))
      .Methods(MEMBER(SetSprite), MEMBER(SetFill), MEMBER(SetNativeSize));
}

void Image::SetNativeSize() {
  if (sprite) Owner()->SetSize(sprite->size);
}

void Image::BuildMesh(Mesh& mesh) const {
  Rect rect = Owner()->LocalRect();
  if (rect.width <= 0 || rect.height <= 0 || (fill != Fill::None && fillAmount <= 0)) return;
  if (!sprite) return AddFilled(mesh, *this, rect, rect, {});

  const Sprite& shown = *sprite;
  const Vec2 native = shown.size;
  if (native.x <= 0 || native.y <= 0) return;
  if (preserveAspect) {
    const Vec2 size = native * std::min(rect.width / native.x, rect.height / native.y);
    rect = Rect::Between(-size * Owner()->Pivot(), size - size * Owner()->Pivot());
  }

  // Margins that do not fit shrink alike on both axes, so that round corners stay round.
  const Border& border = shown.border;
  const float squeeze =
      1 / std::max({1.F, (border.left + border.right) / rect.width, (border.top + border.bottom) / rect.height});
  const Slices columns(border.left / native.x, border.right / native.x, squeeze * native.x / rect.width, shown.drawn.x,
                       shown.drawn.width);
  const Slices rows(border.top / native.y, border.bottom / native.y, squeeze * native.y / rect.height, shown.drawn.y,
                    shown.drawn.height);

  mesh.SetTexture(shown.texture.get());
  for (const Slice& row : rows) {
    for (const Slice& column : columns) {
      const Rect quad = Rect::Between(rect.Min() + rect.Size() * Vec2{column.from, 1 - row.to},
                                      rect.Min() + rect.Size() * Vec2{column.to, 1 - row.from});
      const Rect uv = Rect::Between(shown.uv.Min() + shown.uv.Size() * Vec2{column.pixelsFrom, row.pixelsFrom},
                                    shown.uv.Min() + shown.uv.Size() * Vec2{column.pixelsTo, row.pixelsTo});
      AddFilled(mesh, *this, rect, quad, uv);
    }
  }
}

}  // namespace engine

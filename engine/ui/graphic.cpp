/*
 * Holds the opacity fade that graphics share, and builds the mesh of a rounded box. A fade is not
 * advanced by frames: its start, length and two ends are stored, and RenderAlpha works out the
 * value from the real time whenever it is asked.
 */
#include "engine/ui/graphic.h"

#include <algorithm>

#include "engine/content/schema.h"
#include "engine/core/time.h"
#include "engine/scene/screen.h"

namespace engine {

void Graphic::Describe(Schema<Graphic>& schema) {
  schema.Optional(MEMBER(color), MEMBER(renderAlpha), MEMBER(blocksPointer))
      .Methods(MEMBER(SetColor), MEMBER(SetAlpha), MEMBER(SetRenderAlpha))
      .Check([](const Graphic& self) {
        // OnAttached overwrites the object's single slot, so of two graphics the one attached
        // first no longer finds itself there.
        return std::string(self.Owner()->visuals.graphic.Get() == &self ? "" : "an object can carry only one graphic");
      });
}

void Graphic::OnAttached() { Owner()->visuals.graphic = this; }

float Graphic::RenderAlpha() const {
  if (fadeSeconds <= 0 || Time::Reached(Time::RealNow(), fadeStart + fadeSeconds)) return renderAlpha;
  return Lerp(fadeFrom, renderAlpha, static_cast<float>(Time::RealNow() - fadeStart) / fadeSeconds);
}

void Graphic::SetRenderAlpha(float alpha) { CrossFadeAlpha(alpha, 0); }

void Graphic::CrossFadeAlpha(float to, float seconds) {
  // Read before the other fields change, so that a new fade starts from what is visible now. A
  // fade from 1 to 0 over 2 seconds, replaced after half a second, goes on from 0.75.
  fadeFrom = RenderAlpha();
  renderAlpha = to;
  fadeSeconds = seconds;
  fadeStart = Time::RealNow();
}

void RoundedBox::Describe(Schema<RoundedBox>& schema) {
  Graphic::Describe(schema);
  schema.Optional(MEMBER(radius));
}

void RoundedBox::BuildMesh(Mesh& mesh) const {
  const Rect rect = Owner()->LocalRect();
  if (rect.width <= 0 || rect.height <= 0) return;
  const float round = std::min({radius, rect.width / 2, rect.height / 2});
  if (round <= 0) return mesh.AddQuad(rect, color);

  // The edge is a rim, one pixel wide, that fades to nothing.
  const float pixelsPerUnit = std::sqrt(std::abs(Owner()->LocalToWorld().Determinant())) * kStageUnitsPerWorldUnit *
                              Screen::PixelsPerStageUnit();
  // Half a pixel to each side of the true edge, so the mesh reaches slightly beyond the rectangle.
  // The limit keeps the inner radius from going negative.
  const float halfRim = std::min(0.5F / pixelsPerUnit, round);
  // More steps for corners that look larger: a radius of 16 at one pixel per unit gives 4 steps of
  // 22.5 degrees.
  const int steps = static_cast<int>(std::clamp(std::sqrt(round * pixelsPerUnit) * 1.2F, 2.F, 32.F));
  const float turn = kPi / 2 / static_cast<float>(steps), cosine = std::cos(turn), sine = std::sin(turn);

  const Vec2 reach = rect.Size() / 2.F - round;
  const int centre = mesh.AddVertex(rect.Centre(), color);
  Vec2 start{1, 0};
  for (const Vec2& corner : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
    const Vec2 hub = rect.Centre() + corner * reach;
    Vec2 out = start;
    for (int step = 0; step <= steps; ++step) {
      mesh.AddVertex(hub + out * (round - halfRim), color);
      mesh.AddVertex(hub + out * (round + halfRim), color.WithAlpha(0));
      out = {out.x * cosine - out.y * sine, out.x * sine + out.y * cosine};
    }
    // A quarter turn on, where the next corner begins. Its first spoke points the same way as this
    // corner's last, and the straight side spans the two.
    start = {-start.y, start.x};
  }

  const int spokes = 4 * (steps + 1);
  for (int i = 0; i < spokes; ++i) {
    // Vertices alternate between inner and outer after the centre; the remainder joins the last
    // spoke to the first.
    const int inner = centre + 1 + 2 * i, next = centre + 1 + 2 * ((i + 1) % spokes);
    mesh.AddTriangle(centre, inner, next);
    mesh.AddTriangle(inner, inner + 1, next + 1);
    mesh.AddTriangle(inner, next + 1, next);
  }
}

}  // namespace engine

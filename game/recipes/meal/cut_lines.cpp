/*
 * Gives each stroke of the knife to one line that is still whole and moves the hint hand on to the
 * next. Cut asks Chosen for a line, records its index in `cut`, shows its mark and then either
 * reports completion or calls Lead. Chosen and NextLeft both skip what `cut` holds, so no line is
 * cut twice, and a stroke after the last cut does nothing.
 */
#include "game/recipes/meal/cut_lines.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/kit/extension_methods.h"
#include "game/recipes/meal/knife_walk.h"

namespace {

constexpr float kSlideSeconds = 1;

// Projects the point onto the line and clamps t to 0..1, so past an end the distance is the one to
// that end. If a and b coincide, t stays 0, which avoids a division by zero. z is ignored.
float DistanceToSegment(Vec3 point, Vec3 a, Vec3 b) {
  const Vec2 p{point.x, point.y}, s{a.x, a.y}, e{b.x, b.y};
  const Vec2 along = e - s;
  const float lengthSquared = along.x * along.x + along.y * along.y;
  const Vec2 off = p - s;
  const float t =
      lengthSquared > 0 ? std::clamp((off.x * along.x + off.y * along.y) / lengthSquared, 0.0F, 1.0F) : 0.0F;
  return engine::Distance2D(p, s + t * along);
}

/// How far a stroke runs across a line: its length times the sine of the angle between them.
float Across(Vec3 stroke, Vec3 line) {
  const float lineLength = engine::Distance2D(Vec2{line.x, line.y}, {});
  if (lineLength <= 0) return 0;
  return std::abs(stroke.x * line.y - stroke.y * line.x) / lineLength;
}

}  // namespace

void CutLines::Describe(Schema<CutLines>& schema) {
  schema.Required(MEMBER(hand), MEMBER(from), MEMBER(to))
      .AtLeast(1, MEMBER(starts), MEMBER(ends))
      .Optional(MEMBER(lines), MEMBER(tool), MEMBER(nearest), MEMBER(OnCut), MEMBER(OnComplete))
      .Check([](const CutLines& self) -> std::string {
        if (self.starts.Count() != self.ends.Count()) return "'starts' and 'ends' need one place for each line";
        if (!self.lines.empty() && self.lines.Count() != self.starts.Count()) return "'lines' needs one for each line";
        return "";
      })
      .Methods(MEMBER(Cut));
}

int CutLines::NextLeft() const {
  for (int line = 0; line < starts.Count(); ++line) {
    if (!cut.Contains(line)) return line;
  }
  return -1;
}

int CutLines::Chosen() const {
  if (!nearest) return NextLeft();
  // The stroke's middle says where it went; a short one at the edge of a line still finds it.
  const auto area = Sibling<StrokeArea>();
  const auto [strokeFrom, strokeTo] = area ? area->LastStroke() : std::pair{Vec3{0}, Vec3{0}};
  const Vec3 middle = (strokeFrom + strokeTo) * 0.5F;
  int best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  // For example, a stroke from (-1, 0) to (1, 0) where two lines cross at the origin has its
  // middle at distance 0 from both. Across adds 0 for the horizontal line and 2 for the vertical
  // one, so the horizontal one is cut.
  for (int line = 0; line < starts.Count(); ++line) {
    if (cut.Contains(line)) continue;
    const Vec3 start = starts[line]->Position(), end = ends[line]->Position();
    // Where lines cross, the one that runs the way the knife went is meant.
    const float distance = DistanceToSegment(middle, start, end) + Across(strokeTo - strokeFrom, end - start);
    if (distance < bestDistance) best = line, bestDistance = distance;
  }
  return best;
}

void CutLines::Cut() {
  const int line = Chosen();
  if (line < 0) return;
  // Recorded before the events go out, so that a handler that reads CutSoFar already finds this
  // line there.
  cut.push_back(line);
  if (!lines.empty()) lines[line]->SetActive(true);
  if (tool) tool->SetPosition(starts[line]->Position());
  OnCut.Invoke();
  if (cut.Count() == starts.Count()) {
    OnComplete.Invoke();
  } else {
    Lead();
  }
}

void CutLines::Lead() {
  const int line = NextLeft();
  if (line < 0) return;
  from->SetPosition(starts[line]->Position());
  to->SetPosition(ends[line]->Position());
  if (hand->IsActive()) ExtensionMethods::arrowhandAnim(hand, from, to, kSlideSeconds);
}

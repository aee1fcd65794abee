/*
 * Turns taps, drags and traced paths into touch events, all fed through one function that clamps
 * the point to the view and then steps the trial one frame, so every gesture takes game time.
 */
#include "tools/tool/finger.h"

#include <glm/common.hpp>
#include <ranges>

#include "tools/tool/sight.h"

namespace tool {
namespace {

constexpr float kUnitsPerFrame = 18;

}  // namespace

void Finger::Press(Vec2 point) {
  Lift();
  down = true;
  ++gestures;
  Feed(engine::TouchPhase::Down, point);
}

void Finger::SlideTo(Vec2 point) {
  const Vec2 from = position;
  // Rounding up keeps each move within the pace: 45 units give 2.5, so three moves of 15. No
  // distance gives no move at all.
  const float frames = std::ceil(engine::Distance2D(from, point) / kUnitsPerFrame);
  for (float frame = 1; frame <= frames; ++frame) {
    Feed(engine::TouchPhase::Move, engine::Lerp(from, point, frame / frames));
  }
}

void Finger::Lift(engine::TouchPhase how) {
  if (std::exchange(down, false)) Feed(how, position);
}

void Finger::Tap(Vec2 point, double seconds) {
  Press(point);
  trial.Wait(seconds);
  Lift();
}

void Finger::Drag(Vec2 from, Vec2 to) {
  Press(from);
  SlideTo(to);
  trial.Wait(0.1);
  Lift();
}

void Finger::Trace(const std::vector<Vec2>& path) {
  if (path.empty()) return;
  Press(path.front());
  for (const Vec2& point : path | std::views::drop(1)) Feed(engine::TouchPhase::Move, point);
  Lift();
}

void Finger::Feed(engine::TouchPhase phase, Vec2 point) {
  position = glm::clamp(point, View().Min(), View().Max());
  engine::Input::Feed({phase, ToPixel(position)});
  trial.Step();
}

}  // namespace tool

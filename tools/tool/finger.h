// One finger on the screen: real pointer events, at a child's pace. Positions are in stage units.
#pragma once

#include "engine/input/input.h"
#include "tools/tool/trial.h"

namespace tool {

class Finger {
 public:
  explicit Finger(Trial& trial) : trial(trial) {}

  void Press(Vec2 point);
  /// In a straight line; it stops at the screen's edge.
  void SlideTo(Vec2 point);
  /// Nothing when it is not down.
  void Lift(engine::TouchPhase how = engine::TouchPhase::Up);

  void Tap(Vec2 point, double seconds = 0.05);
  void Drag(Vec2 from, Vec2 to);
  /// Down at the first point, one point a frame, up at the last.
  void Trace(const std::vector<Vec2>& path);

  /// How often it has come down.
  int Gestures() const { return gestures; }

 private:
  void Feed(engine::TouchPhase phase, Vec2 point);

  Trial& trial;
  Vec2 position;
  bool down = false;
  int gestures = 0;
};

}  // namespace tool

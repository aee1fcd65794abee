// Runs an app without a window or a device, on a virtual clock: for tests and the automatic players.
#pragma once

#include <functional>

#include "engine/app.h"

namespace host {

class HeadlessHost {
 public:
  HeadlessHost(engine::Registry registry, engine::AppOptions options);

  engine::App& App() { return app; }

  void Step(int frames = 1);
  void Run(double seconds);
  /// Steps until `done()` holds; false when `limitSeconds` passed first.
  bool RunUntil(const std::function<bool()>& done, double limitSeconds);
  /// Goes to the background for that long, and returns.
  void Background(double seconds);

  // Real pointer events, at stage positions. Each takes one frame.
  void Press(engine::Vec2 stage, int finger = 0);
  void MoveTo(engine::Vec2 stage, int finger = 0);
  void Release(engine::Vec2 stage, int finger = 0);

  void Tap(engine::Vec2 stage);
  /// Presses, moves in a straight line over `frames`, and releases.
  void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 12);
  void PressBack();

  /// The middle of an object's rectangle, in stage units.
  static engine::Vec2 StagePosition(const engine::ObjectRef& object);

 private:
  engine::App app;
};

}  // namespace host

// The small animations and input components of the more-games page.
#pragma once

#include "engine/animation/tween.h"
#include "engine/input/handlers.h"
#include "engine/prelude.h"

namespace Kestrova::MoreGames {

enum class TweenDirection { None = 0, Left = 1, Right = 2, Up = 4, Down = 8 };
ENUM_NAMES(TweenDirection, None, Left, Right, Up, Down)

enum class TweenRotationDirection { Clockwise, CounterClockwise };
ENUM_NAMES(TweenRotationDirection, Clockwise, CounterClockwise)

/// Slides its object into its place and fades its image in, on real time.
class TweenIn : public Component {
 public:
  static void Describe(Schema<TweenIn>& schema);

  void Animate();

 private:
  void OnEnabled() override;
  Vec2 StartOffset() const;

  bool FadeIn = true;
  engine::Ease Easing = engine::Ease::OutQuad;
  float Speed = 0;  ///< The seconds of the slide; the fade takes twice as long.
  TweenDirection direction = TweenDirection::Up;
  float From = 0;  ///< How far away it starts.
  bool DoOnEbable = false;

  engine::Tween slide, fade;
  Vec2 home{0, 0};
};

/// Spins its object for ever, on real time.
class TweenRotate : public Component {
 public:
  static void Describe(Schema<TweenRotate>& schema);

 private:
  void OnEnabled() override;

  float Speed = 1;  ///< Seconds per turn.
  TweenRotationDirection direction = TweenRotationDirection::Clockwise;
};

/// Shrinks its object while it is pressed, on game time.
class TweenScale : public Component {
 public:
  static void Describe(Schema<TweenScale>& schema);

  void Scale() { ScaleTo(ScaleFactor); }
  void ScaleBack() { ScaleTo(1); }

 private:
  void ScaleTo(float scale);

  float Speed = 1;  ///< In seconds.
  float ScaleFactor = 0.8F;
  engine::Ease Easing = engine::Ease::OutQuad;
};

class OnPointerUpDown : public Component, public engine::PressHandler {
 public:
  static void Describe(Schema<OnPointerUpDown>& schema);

  SceneEvent PointerDownEvent, PointerUpEvent;

 private:
  void OnPointerDown(const engine::PointerEvent&) override { PointerDownEvent.Invoke(); }
  void OnPointerUp(const engine::PointerEvent&) override { PointerUpEvent.Invoke(); }
};

/// Only a marker.
class VerticalLayoutGroupCustom : public Component {};

}  // namespace Kestrova::MoreGames

/*
 * Starts the tweens behind the page's animations, each on its component's own object. The slide,
 * fade and spin run in real time, while the scaling of a pressed object runs in game time. The
 * slide and the spin can start when the object is enabled; the scaling waits for a call to one of
 * the methods that Describe exposes.
 */
#include "framework/more_games/widgets.h"

#include "engine/ui/image.h"

namespace Kestrova::MoreGames {

using engine::Tween;

void TweenIn::Describe(Schema<TweenIn>& schema) {
  schema.Optional(MEMBER(FadeIn), MEMBER(Easing), MEMBER(Speed), MEMBER(direction), MEMBER(From), MEMBER(DoOnEbable))
      .Methods(MEMBER(Animate));
}

void TweenIn::OnEnabled() {
  if (DoOnEbable) Animate();
}

// Where the slide starts, relative to home. With Left, From = 300 and home at x = 50, the object
// starts at x = -250 and ends at 50.
Vec2 TweenIn::StartOffset() const {
  switch (direction) {
    case TweenDirection::Left: return {-From, 0};
    case TweenDirection::Right: return {From, 0};
    case TweenDirection::Up: return {0, -From};
    case TweenDirection::Down: return {0, From};
    default: return {0, 0};
  }
}

void TweenIn::Animate() {
  // In the middle of a slide the object is not at home, and would end further off each time.
  if (!slide) home = Owner()->AnchoredPosition();
  Owner()->SetAnchoredPosition(home + StartOffset());
  slide = Tween::MoveAnchored(Owner(), home, Speed).Eased(Easing).InRealTime();

  const Ref<engine::Image> image = Sibling<engine::Image>();
  if (!FadeIn || !image) return;
  image->SetAlpha(0);
  // The fade lasts twice as long as the slide, so one from an earlier call may still be writing
  // the alpha.
  fade.Kill();
  // An easing curve can overshoot its end values, hence the clamp to 0..1.
  const auto setAlpha = [image](float alpha) { image->SetAlpha(engine::Clamp01(alpha)); };
  fade = Tween::Value(Owner(), 0, 1, 2 * Speed, setAlpha).Eased(Easing).InRealTime();
}

void TweenRotate::Describe(Schema<TweenRotate>& schema) { schema.Optional(MEMBER(Speed), MEMBER(direction)); }

void TweenRotate::OnEnabled() {
  // A whole turn ends where it began, so the restarting loop shows no jump.
  const float turn = direction == TweenRotationDirection::Clockwise ? -360 : 360;
  Tween::RotateBy(Owner(), turn, Speed).Eased(engine::Ease::Linear).Looped(engine::Loop::Restart).InRealTime();
}

void TweenScale::Describe(Schema<TweenScale>& schema) {
  schema.Optional(MEMBER(Speed), MEMBER(ScaleFactor), MEMBER(Easing)).Methods(MEMBER(Scale), MEMBER(ScaleBack));
}

void TweenScale::ScaleTo(float scale) { Tween::Scale(Owner(), Vec3(scale), Speed).Eased(Easing); }

void OnPointerUpDown::Describe(Schema<OnPointerUpDown>& schema) {
  schema.Optional(MEMBER(PointerDownEvent), MEMBER(PointerUpEvent));
}

}  // namespace Kestrova::MoreGames

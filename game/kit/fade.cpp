/*
 * Drives image alpha with a per-frame routine that `Fade` starts on its own image, passing it as
 * the incoming or the outgoing one.
 */
#include "game/kit/fade.h"

using engine::Image;

Routine AlphaRamp(Ref<Image> in, Ref<Image> out, float speed) {
  float alpha = 0;
  do {
    // `speed` must be above 0, or the ramp never ends. At speed 1 with frames of 0.25 s, alpha
    // takes 0.25, 0.5, 0.75 and 1, then stops.
    alpha += speed * Time::Delta();
    if (in) in->SetColor(Color::White(alpha));
    if (out) out->SetColor(Color::White(1 - alpha));
    co_await EndOfFrame{};
  } while (alpha <= kRampEnd);
}

void Fade::Describe(Schema<Fade>& schema) {
  schema.Required(MEMBER(speed)).Needs<Image>().Methods(MEMBER(FadeIn), MEMBER(FadeOut), MEMBER(BeginFade));
}

void Fade::BeginFade(bool fade) {
  const Ref<Image> image = Sibling<Image>();
  StartRoutine(fade ? AlphaRamp(image, {}, speed) : AlphaRamp({}, image, speed));
}

/*
 * Works out each pose from the time alone: OnFrame adds up real time and SampleAnimation computes
 * from the sum, so any moment can be posed on its own. Creation builds the picture and poses it at
 * time zero. Each frame then fits the board to the safe area, poses the elements and picks the
 * status line from the bar's value.
 */
#include "game/shell/splash.h"

#include <array>

namespace Screen = engine::Screen;

namespace {

constexpr float kEntranceSeconds = 0.7F;
constexpr float kRise = 22;

}  // namespace

void SimmoraSplashPresentation::Motion::Describe(Schema<Motion>& schema) {
  schema.Required(MEMBER(rect), MEMBER(group))
      .Optional(MEMBER(origin), MEMBER(delay), MEMBER(amplitude), MEMBER(phase), MEMBER(rotation));
}

void SimmoraSplashPresentation::Describe(Schema<SimmoraSplashPresentation>& schema) {
  schema.Optional(MEMBER(title), MEMBER(pancakes), MEMBER(cupcakes), MEMBER(pizza))
      .Optional(MEMBER(headingFont), MEMBER(bodyFont), MEMBER(animate))
      .Optional(MEMBER(motions), MEMBER(dots), MEMBER(board), MEMBER(safeArea), MEMBER(progress), MEMBER(status))
      .Order(-1000);  // Before the loading screen, which looks for the bar when it is created.
}

void SimmoraSplashPresentation::OnCreated() {
  Build();
  SampleAnimation(0);
}

void SimmoraSplashPresentation::OnFrame() {
  if (!board) return;
  age += Time::RealDelta();
  ApplySafeArea();
  SampleAnimation(age);
  ShowStatus();
}

void SimmoraSplashPresentation::SampleAnimation(float time) {
  for (const Motion& motion : motions) {
    // Negative until the delay is over, hence the clamp. With `animate` off, t = 1 and no wave
    // give the final pose.
    const float t = animate ? engine::Clamp01((time - motion.delay) / kEntranceSeconds) : 1;
    // Fast at first, then slowing: t = 0.5 gives 1 - 0.125 = 0.875. The element is then 0.125 * 22
    // = 2.75 units below its place, the wave aside, at scale 0.9925 and alpha 0.5.
    const float arrived = 1 - (1 - t) * (1 - t) * (1 - t);
    const float wave = animate ? std::sin(1.35F * time + motion.phase) : 0;
    motion.group->SetAlpha(t * t * (3 - 2 * t));
    motion.rect->SetAnchoredPosition(motion.origin +
                                     Vec2{0, arrived * wave * motion.amplitude - (1 - arrived) * kRise});
    motion.rect->SetLocalScale(0.94F + 0.06F * arrived);
    motion.rect->SetLocalRotation({0, 0, motion.rotation + (motion.amplitude > 0 ? 0.8F * wave : 0)});
  }
  for (int i = 0; i < dots.Count(); ++i) {
    // The lag of 0.8 from dot to dot makes the pulse run along the row.
    dots[i]->SetLocalScale(animate ? 1 + 0.18F * std::sin(4 * time - 0.8F * static_cast<float>(i)) : 1);
  }
}

void SimmoraSplashPresentation::ShowStatus() {
  constexpr std::array kLines{"Warming up the kitchen", "Adding a little sweetness", "Almost ready to cook!"};
  const int stage = progress->Value() >= 0.92F ? 2 : progress->Value() >= 0.45F ? 1 : 0;
  // `lastStage` starts at -1, so the first call sets the text; after that only a change of stage
  // does.
  if (std::exchange(lastStage, stage) != stage) status->SetText(kLines[stage]);
}

void SimmoraSplashPresentation::ApplySafeArea() {
  if (Screen::Size() == lastScreen && Screen::SafeArea() == lastSafeArea) return;
  lastScreen = Screen::Size();
  lastSafeArea = Screen::SafeArea();
  if (lastScreen.x <= 0 || lastScreen.y <= 0) return;  // A minimised window; it is fitted when it comes back.
  // Anchors are fractions of the screen, so pixels are divided by its size; that is why an empty
  // screen must return above.
  safeArea->SetAnchors(lastSafeArea.Min() / lastScreen, lastSafeArea.Max() / lastScreen);
  safeArea->SetOffsets({0, 0}, {0, 0});
  const Vec2 room = safeArea->Size() / engine::kStageSize;
  // The smaller ratio keeps the whole board in view: room for 0.8 by 0.5 stages gives a scale of
  // 0.5.
  board->SetLocalScale(std::min(room.x, room.y));
}

/*
 * Asks the sibling DressupProgress every frame how far the child has got, and sets ticks, marker,
 * arrow and hand from the answer. It stores little itself: the sprites last seen and the part that
 * the hand points to.
 */
#include "game/rewards/dressup_guide.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "game/kit/extension_methods.h"

using namespace ExtensionMethods;

void DressupGuide::Describe(Schema<DressupGuide>& schema) {
  schema.Required(MEMBER(firstItem), MEMBER(hand), MEMBER(arrow), MEMBER(marker))
      .Optional(MEMBER(bounces))
      .AtLeast(1, MEMBER(parts))
      .ParallelTo(MEMBER(parts), MEMBER(tabs), MEMBER(ticks))
      .Check([](const DressupGuide& self) -> std::string {
        return self.Sibling<DressupProgress>() ? "" : "its object needs a dress-up manager";
      });
}

void DressupGuide::BounceChangedParts() {
  // The first call copies the present sprites, so nothing springs at the start.
  if (worn.empty()) std::ranges::transform(parts, std::back_inserter(worn), GetSprite);
  for (int part = 0; part < parts.Count(); ++part) {
    if (worn[part] == GetSprite(parts[part])) continue;
    worn[part] = GetSprite(parts[part]);
    popUp(parts[part], 0.7F, 1, 0.6F);
    PlayRewardParticle(parts[part]);
  }
}

void DressupGuide::OnFrame() {
  if (bounces) BounceChangedParts();

  const auto screen = Sibling<DressupProgress>();
  int firstBare = -1;
  // Counting down leaves the lowest undressed part: with parts 1 and 3 bare, `firstBare` ends as
  // 1.
  for (int part = parts.Count() - 1; part >= 0; --part) {
    ticks[part]->SetActive(screen->IsDressed(part));
    if (!screen->IsDressed(part)) firstBare = part;
  }

  const int open = screen->OpenPart();
  marker->SetActive(open >= 0);
  if (open >= 0) SetPosition(marker, tabs[open]);

  const bool idle = !engine::Input::Dragged();
  const bool wantsDrag = open >= 0 && !screen->IsDressed(open);
  arrow->SetActive(idle && !wantsDrag && firstBare >= 0);
  if (firstBare >= 0) SetPosition(arrow, tabs[firstBare]);

  const int shown = idle && wantsDrag ? open : -1;
  // The hand is started anew when its target changes; without this test the animation would begin
  // again every frame.
  if (shown == std::exchange(handPart, shown)) return;
  HideHand(hand);
  if (shown >= 0) arrowhandAnim(hand, firstItem, parts[shown], 1.3F);
}

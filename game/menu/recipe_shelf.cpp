/*
 * Scrolls a row of cards towards a goal set by the arrows, and keeps the offset for the next time
 * the shelf is created in this run. Turn picks the goal, OnFrame glides to it, and a drag cancels
 * it. Offsets are in stage units; SetOffset converts them to the ScrollView's 0 to 1 range.
 */
#include "game/menu/recipe_shelf.h"

#include <algorithm>

#include "engine/ui/layout.h"

namespace {

/// The share of the remaining way that a turn covers in one frame.
constexpr float kGlide = 0.16F;
/// So near an end, its arrow has nothing more to show.
constexpr float kEndZone = 20;

struct Bookmark : RunState<Bookmark> {
  float offset = 0;
};

}  // namespace

void RecipeShelf::Describe(Schema<RecipeShelf>& schema) {
  schema.Required(MEMBER(backArrow), MEMBER(forwardArrow))
      .Needs<engine::ScrollView>()
      .Check([](const RecipeShelf& self) {
        const auto view = self.Sibling<engine::ScrollView>();
        const bool grid = !view || (view->content && view->content->Get<engine::GridLayout>());
        return grid ? std::string() : "the content of its ScrollView needs a GridLayout";
      })
      .Methods(MEMBER(Forward), MEMBER(Back));
}

void RecipeShelf::OnCreated() {
  view = Sibling<engine::ScrollView>();
  // The cards are arranged before the offset is restored, since Length depends on the content's
  // size.
  view->content->Get<engine::GridLayout>()->Arrange();
  SetOffset(Bookmark::Get().offset);
  width = Owner()->Size().x;
  ShowArrows();
}

void RecipeShelf::OnFrame() {
  // A screen of another shape keeps the same cards at its left.
  if (Owner()->Size().x != width) {
    width = Owner()->Size().x;
    SetOffset(Bookmark::Get().offset);
  }
  if (view->IsDragging()) goal.reset();
  if (goal) {
    // A glide covers a share of what is left, 16 of 100 units and then 13.44 of 84, so it needs a
    // cut-off. A goal beyond Length, as after a resize, also ends it.
    const bool arrived = std::abs(*goal - Offset()) < 1 || *goal > Length();
    SetOffset(arrived ? *goal : std::lerp(Offset(), *goal, kGlide));
    if (arrived) goal.reset();
  }
  Bookmark::Get().offset = Offset();
  ShowArrows();
}

void RecipeShelf::Turn(float direction) {
  const auto grid = view->content->Get<engine::GridLayout>();
  const float pitch = Pitch();
  // The last card needs no gap after it, so one spacing is added back. With width 1000, padding
  // 20, spacing 20 and cells of 300, room is 980 and pitch 320, which gives 3 cards.
  const float room = Owner()->Size().x - 2 * grid->padding.x + grid->spacing.x;
  const float cardsInView = std::max(1.F, std::floor(room / pitch + 1e-3F));
  // Counting from a pending goal lets quick taps add up.
  const float firstCard = std::round(goal.value_or(Offset()) / pitch);
  goal = std::clamp((firstCard + direction * cardsInView) * pitch, 0.F, Length());
}

void RecipeShelf::ShowArrows() {
  backArrow->SetActive(Offset() > kEndZone);
  forwardArrow->SetActive(Offset() < Length() - kEndZone);
}

float RecipeShelf::Pitch() const {
  const auto grid = view->content->Get<engine::GridLayout>();
  return grid->cellSize.x + grid->spacing.x;
}

float RecipeShelf::Length() const { return std::max(0.F, view->content->Size().x - Owner()->Size().x); }

void RecipeShelf::SetOffset(float offset) {
  // A row that fits has Length 0, which must not become a divisor.
  view->SetHorizontalPosition(Length() > 0 ? std::clamp(offset / Length(), 0.F, 1.F) : 0);
}

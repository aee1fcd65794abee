/*
 * Turns the finger's movement into strokes and counts them through the stages of a food.
 * StrokeArea measures the drag and invokes its events; KnifeWalk offers subclasses the steps with
 * which to answer them.
 */
#include "game/recipes/meal/knife_walk.h"

#include "engine/ui/canvas.h"
#include "game/kit/pointer.h"

using namespace cook;

void KnifeWalk::Describe(Schema<KnifeWalk>& schema) {
  MealStep::Describe(schema);
  schema.Required(MEMBER(cam), MEMBER(knife), MEMBER(knife2), MEMBER(next));
}

void KnifeWalk::TakeKnife(const ObjectRef& area) const { changeTray(knife, area); }

void KnifeWalk::Wield(const ObjectRef& tool) const {
  Visible(tool, true);
  Follow(tool);
}

bool KnifeWalk::Stroke(int& count, int last, const ObjectRef& tool, const ObjectRef& food,
                       const List<SpriteRef>& stages, const ObjectRef& area) {
  Visible(tool, true);
  // With `last` at 3, strokes 1 to 3 show stages 1 to 3 and the third returns true. A fourth still
  // raises the count but returns false, so the end is reported once. `stages` needs last + 1
  // entries.
  if (++count > last) return false;
  changeSprite(food, stages[count]);
  if (count == last) Enable(area, false);
  return count == last;
}

void StrokeArea::Describe(Schema<StrokeArea>& schema) {
  schema.Optional(MEMBER(length), MEMBER(pause), MEMBER(Moved), MEMBER(Stroke));
}

bool StrokeArea::TakesInput() const {
  const auto group = Sibling<engine::CanvasGroup>();
  return !group || group->blocksRaycasts;
}

void StrokeArea::OnBeginDrag(const engine::PointerEvent&) {
  last = strokeFrom = PointerOnStage();
  travelled = 0;
  hasStruck = false;
}

void StrokeArea::OnDrag(const engine::PointerEvent&) {
  if (!TakesInput()) return;
  Moved.Invoke();
  const Vec3 now = PointerOnStage();
  // Adds up the path, not the distance from the start, so rubbing to and fro counts in full. It
  // goes on adding during the pause.
  travelled += engine::Distance2D(std::exchange(last, now), now);
  if (travelled >= length && !resting) Strike();
}

void StrokeArea::OnEndDrag(const engine::PointerEvent&) {
  // A swipe shorter than `length` still makes its one stroke.
  if (!hasStruck && TakesInput()) Strike();
}

void StrokeArea::OnPointerClick(const engine::PointerEvent&) {
  strokeFrom = PointerOnStage();
  Moved.Invoke();
  Strike();
}

void StrokeArea::Strike() {
  // The next stroke of the same drag begins where this one struck.
  struck = {strokeFrom, PointerOnStage()};
  strokeFrom = struck.second;
  travelled = 0;
  hasStruck = resting = true;
  // A tap can strike during the pause. Without this, the earlier call would end the new pause too
  // soon.
  CancelCalls();
  CallLater(pause, [this] { resting = false; });
  // Comes last, because a handler such as CutLines::Cut reads LastStroke and must find this stroke
  // there.
  Stroke.Invoke();
}

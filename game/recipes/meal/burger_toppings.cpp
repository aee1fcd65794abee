/*
 * Puts back the bun bottom and patty chosen earlier, lets toppings be dragged on from paged trays,
 * and closes the burger with the matching top. One object, Extra, carries the toppings in turn and
 * returns to its resting place after each drop. endGame then records the toppings and the top's
 * position in the meal state for the next scene. Pile works on its own and draws its children into
 * a stack frame by frame.
 */
#include "game/recipes/meal/burger_toppings.h"

#include <algorithm>

#include "engine/input/input.h"
#include "game/recipes/meal/extras.h"

using namespace cook;

void B4::Describe(Schema<B4>& schema) {
  MealStep::Describe(schema);
  schema
      .Required(MEMBER(cam), MEMBER(Bottom), MEMBER(Ham), MEMBER(Top), MEMBER(topBtn), MEMBER(bottomBtn), MEMBER(Tray),
                MEMBER(Tray2), MEMBER(Tray3), MEMBER(Extra), MEMBER(Bound), MEMBER(next), MEMBER(next2), MEMBER(Rev))
      .AtLeast(1, MEMBER(Icons), MEMBER(extraSp))
      .AtLeast(4, MEMBER(topSp))
      .ParallelTo(MEMBER(topSp), MEMBER(topBtnSp), MEMBER(bottomBtnSp))
      .Optional(MEMBER(sideTray), MEMBER(lstTray), MEMBER(spawnAfterDrag), MEMBER(oldSystem))
      .Methods(MEMBER(loadIcons), MEMBER(extraDrag), MEMBER(endDrag), MEMBER(setTop), MEMBER(onDrag), MEMBER(nextStep),
               MEMBER(endGame))
      .LoadsScene("B5");
}

void B4::OnFirstFrame() {
  const State& meal = Get();
  // Must be taken before the first drag, because endDrag sends Extra back to this point.
  ePos = Extra->Position();
  changeSprite(topBtn, topBtnSp[meal.bunNo]);
  changeSprite(bottomBtn, bottomBtnSp[meal.bunNo]);
  restoreSprite(Bottom, meal.bottom);
  restoreSprite(Ham, meal.ham);
}

void B4::loadIcons(int bno) {
  SlideInOnce(Tray2, "in2", sideTray);
  changeTray(Icons[lstTray], Icons[bno]);
  lstTray = bno;
}

void B4::extraDrag(int no) {
  fitSprite(Extra, extraSp[no]);
  Extra->SetPosition(PointerThrough(oldSystem ? cam : engine::Camera::Main()));
}

void B4::endDrag() {
  cook::Sound(Rev, true);
  // Extra can go home before the topping is placed, because the drop point comes from the pointer
  // and not from Extra.
  Extra->SetPosition(ePos);
  if (spawnAfterDrag) placeExtra(Extra, Bound, Pointer());
}

void B4::setTop() {
  Get().top = topSp[Get().bunNo];
  changeSprite(Top, Get().top);
  Enable(Top, true);
  reScale(Top);
  Animate(Tray3, "moveout");
  Enable(next2, true);
}

void B4::nextStep() {
  if (sideTray) Animate(Tray2, "out2");
  Enable(next, false);
  Animate(Tray3, "movein");
  Animate(Tray, "out");
}

void B4::endGame() {
  State& meal = Get();
  meal.bCount = captureExtras(meal.bItems, meal.bPos);
  // Read on leaving and not in setTop, because the player can still move the top through onDrag
  // after it appears.
  meal.tPos = Top->LocalPosition();
  Scenes::Load("B5");
}

void Pile::Describe(Schema<Pile>& schema) {
  schema.Required(MEMBER(lid)).Optional(MEMBER(rise), MEMBER(height), MEMBER(spread));
}

void Pile::OnFrame() {
  const int count = Owner()->ChildCount();
  // With the default rise 22 and height 150, six layers keep the full 22, as 150 / 6 is 25; ten
  // are squeezed to 15 each, which puts the lid at 150. The max prevents a division by zero in an
  // empty pile, whose lid settles at 0.
  const float step = std::min(rise, height / static_cast<float>(std::max(count, 1)));
  for (int i = 0; i < count; ++i) Glide(Owner()->Child(i), step * static_cast<float>(i));
  Glide(lid, step * static_cast<float>(count));
}

void Pile::Glide(const ObjectRef& layer, float y) const {
  constexpr float kSharePerFrame = 0.22F;
  // The layer under the finger is left alone, or the glide would pull against the drag.
  if (layer == engine::Input::Dragged()) return;
  const Vec3 at = layer->LocalPosition();
  // Covers 22 percent of the remaining way, so a layer 100 off is 78 off after one call and about
  // 61 after two. x is only clamped: at the default spread a layer at 40 heads for 14, and one at
  // 5 stays there.
  layer->SetLocalPosition(engine::Lerp(at, Vec3(std::clamp(at.x, -spread, spread), y, 0), kSharePerFrame));
}

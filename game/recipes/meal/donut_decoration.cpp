/*
 * Takes the donut from its cream to the stored result, and brings stray decorations back onto
 * their dish. Take notes the dragged button and its place; the drop puts the button back there and
 * applies the choice that belongs to it. Cream, lines and eyes go into `making`, the donut in
 * progress, while free extras stay scene objects until Finish collects them. Finish then copies
 * `making` over the stored looks, which keep the previous donut until that moment.
 */
#include "game/recipes/meal/donut_decoration.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "game/recipes/meal/extras.h"

using namespace cook;

namespace {

constexpr float kCreamSeconds = 1, kPipingSeconds = 1.5F;
constexpr int kEyeSize = 80;

// The alpha goes back to 0 first, so that a second choice fades in as well and does not start from
// the 1 at which the last fade ended. The layer needs an Image.
void FadeIn(const ObjectRef& layer, const SpriteRef& sprite, float seconds) {
  showSprite(layer, sprite);
  const auto image = layer->Get<engine::Image>();
  image->SetRenderAlpha(0);
  image->CrossFadeAlpha(1, seconds);
}

}  // namespace

void D4::Describe(Schema<D4>& schema) {
  MealStep::Describe(schema);
  schema
      .Required(MEMBER(cam), MEMBER(Tray), MEMBER(Tray2), MEMBER(Donut), MEMBER(Cream), MEMBER(coneLine),
                MEMBER(coneAni), MEMBER(dItem), MEMBER(Bound), MEMBER(Eye), MEMBER(noBtn), MEMBER(next), MEMBER(next2),
                MEMBER(done), MEMBER(Star))
      .AtLeast(1, MEMBER(Btns))
      .AtLeast(3, MEMBER(donutSp))
      .AtLeast(kPerPage, MEMBER(Btns2))
      .AtLeast(kPerPage * kPages, MEMBER(btnSp), MEMBER(dItemsSp))
      .Optional(MEMBER(creamSp), MEMBER(lineSp), MEMBER(aniTxt), MEMBER(sideTray), MEMBER(sh), MEMBER(step))
      .Check([](const D4& self) -> std::string {
        // Chosen reads the entry at button + donutNo * 4. Three donuts therefore need 12 sprites
        // in each list: button 3 on donut 2 reads index 11.
        const bool enough = std::min(self.creamSp.Count(), self.lineSp.Count()) >= kPerPage * self.donutSp.Count();
        return enough ? "" : "'creamSp' and 'lineSp' need four sprites for each of 'donutSp'";
      })
      .Methods(MEMBER(beginCream), MEMBER(dragCream), MEMBER(dropCream), MEMBER(nextStep), MEMBER(setBtns),
               MEMBER(beginBtn), MEMBER(dragBtn), MEMBER(dropBtn), MEMBER(onDrag), MEMBER(clearEye));
}

void D4::OnFirstFrame() {
  State& meal = Get();
  // It starts bare: nothing of the donut decorated before is put on it.
  meal.making = {.donut = donutSp[meal.donutNo]};
  changeSprite(Donut, meal.making.donut);
}

void D4::Take(const List<ObjectRef>& buttons, int no) {
  it = no;
  pos = buttons[no]->Position();
}

void D4::dropCream() {
  Btns[it]->SetPosition(pos);
  DonutLooks& donut = Get().making;
  donut.donutCream = Chosen(creamSp, Get().donutNo);
  FadeIn(Cream, donut.donutCream, kCreamSeconds);
  Enable(next, true);
}

void D4::nextStep() {
  Animate(Tray, "out");
  if (step != 0) return Finish();
  step = 1;
  changeTray(next, next2);
  StartRoutine(delayIn(0));
}

void D4::Finish() {
  State& meal = Get();
  DonutLooks& donut = meal.making;
  // The extras and the eyes' position are gathered before the copy below, because the copy passes
  // on just what `making` holds by then.
  donut.dCount = captureExtras(donut.dItems, donut.dPos);
  donut.eyePos = Eye->LocalPosition();
  // The cast limits the assignment to the DonutLooks part of the state; the rest of the meal keeps
  // its values.
  static_cast<DonutLooks&>(meal) = donut;  // The hub and the final table show it from now on.
  meal.Level[kDonut] = 1;
  // A tray that never came in would cross the screen to leave it.
  if (sideTray) Animate(Tray2, "out2");
  changeTray(next2, done);
  Star->SetEmission(true);
}

// Page bno takes the four sprites from bno * 4 on, so page 2 shows 8 to 11. Describe guarantees
// sprites for pages 0 to 3.
void D4::setBtns(int bno) {
  SlideInOnce(Tray2, "in2", sideTray);
  for (int i = 0; i < kPerPage; ++i) {
    const int k = bno * kPerPage + i;
    fitSprite(Btns2[i], btnSp[k]);
    Btns2[i]->name = std::to_string(k);
  }
  sh = bno;
  Enable(noBtn, bno == kEyesPage);
}

void D4::dropBtn() {
  Btns2[it]->SetPosition(pos);
  if (sh == kLinesPage) return PipeLines();
  if (sh == kEyesPage) return PlaceEyes();
  // The button is already back on the tray, so the copy is placed at the pointer. Each drop here
  // adds one more extra, while a new line or pair of eyes replaces the last.
  fitSprite(placeExtra(dItem, Bound, Pointer()), Chosen(dItemsSp, sh));
}

void D4::PipeLines() {
  DonutLooks& donut = Get().making;
  donut.donutCone = Chosen(lineSp, Get().donutNo);
  donut.lines = 1;
  Animate(coneAni, aniTxt[it]);
  FadeIn(coneLine, donut.donutCone, kPipingSeconds);
}

void D4::PlaceEyes() {
  DonutLooks& donut = Get().making;
  donut.donutEye = Chosen(dItemsSp, kEyesPage);
  donut.eye = 1;
  Enable(Eye, true);
  fitSprite(Eye, donut.donutEye, kEyeSize);
}

void D4::clearEye() {
  Enable(Eye, false);
  // The sprite stays in `donutEye`; just the flag is taken back, and PlaceEyes sets both again.
  Get().making.eye = 0;
}

void StayOnDish::Describe(Schema<StayOnDish>& schema) { schema.Required(MEMBER(reach), MEMBER(ring)); }

void StayOnDish::OnFrame() {
  constexpr float kSharePerFrame = 0.2F, kGoldenAngle = 2.39996F;
  // Dropping the goal during a drag keeps the glide from pulling against the finger. Where the
  // object is let go then decides afresh.
  if (Owner() == engine::Input::Dragged()) return goal.reset();
  const Vec3 at = Owner()->LocalPosition();
  // Inside the ellipse the scaled distance is at most 1. With a reach of (2, 1), the place (1.5,
  // 0.5) gives about 0.9 and stays, while (2, 1) gives about 1.41 and is sent to the ring. Neither
  // radius may be 0.
  if (!goal && std::hypot(at.x / reach.x, at.y / reach.y) > 1) {
    const float angle = kGoldenAngle * static_cast<float>(Owner()->SiblingIndex());
    goal = Vec3(ring.x * std::sin(angle), ring.y * std::cos(angle), 0);
  }
  // Each frame covers a fifth of what is left: from 10 units away to 8, then 6.4. The goal is kept
  // after arrival, until the next drag.
  if (goal) Owner()->SetLocalPosition(engine::Lerp(at, *goal, kSharePerFrame));
}

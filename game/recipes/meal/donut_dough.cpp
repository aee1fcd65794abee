/*
 * Makes the donut in three scenes: D1 mixes the dough, D2 rolls and cuts it, and D3 fries it. In
 * D1 every drop uses up an item from the table and starts its effect. D2 writes the chosen cutter
 * to the meal state, as a number and as the raw sprite, and D3 builds both its raw and its fried
 * look from these, so the choice has to be made before frying.
 */
#include "game/recipes/meal/donut_dough.h"

using namespace cook;

namespace {

constexpr float kGrowthPerDrag = 0.005F;

}  // namespace

void D1::Describe(Schema<D1>& schema) {
  MealStep::Describe(schema);
  schema
      .Required(MEMBER(cam), MEMBER(pFlour), MEMBER(pCheese), MEMBER(pSugar), MEMBER(pWater), MEMBER(pCheese2),
                MEMBER(pEgg), MEMBER(pBlend))
      .Required(MEMBER(Cheese), MEMBER(Cheese2), MEMBER(Flour), MEMBER(Sugar), MEMBER(Water), MEMBER(Mix))
      .Required(MEMBER(flourAni), MEMBER(sugarAni), MEMBER(waterAni), MEMBER(eggAni), MEMBER(blendAni))
      .Required(MEMBER(flourPart), MEMBER(sugarPart), MEMBER(waterPart), MEMBER(spoon))
      .AtLeast(3, MEMBER(Arrow))
      .Methods(MEMBER(beginFlour), MEMBER(dragFlour), MEMBER(dragCheese), MEMBER(dragSugar), MEMBER(dragWater),
               MEMBER(dragCheese2), MEMBER(dragEgg), MEMBER(dragBlend))
      .Methods(MEMBER(dropFlour), MEMBER(dropCheese), MEMBER(dropSugar), MEMBER(dropWater), MEMBER(dropCheese2),
               MEMBER(dropEgg), MEMBER(dropBlend));
}

void D1::OnFirstFrame() {
  Visible(Arrow[0], true);
  LayTable({pFlour, pCheese, pSugar});
}

// Both cheeses go in without an animation to wait for, so the next ingredient can be offered right
// here. `Arrow` 2 suits both calls, as the sugar and the egg are each carried with it.
void D1::AddCheese(const ObjectRef& item, const ObjectRef& added, const ObjectRef& following) const {
  Visible(Arrow[2], true);
  PutIn(item, added);
  Enable(following, true);
}

void D1::dropFlour() {
  Pour(pFlour, Flour, flourAni, flourPart);
  StartRoutine(flourFinish(0));
}

void D1::dropSugar() {
  Pour(pSugar, Sugar, sugarAni, sugarPart);
  StartRoutine(sugarFinish(0));
}

void D1::dropWater() {
  Pour(pWater, Water, waterAni, waterPart);
  StartRoutine(waterFinish(0));
}

void D1::dropEgg() {
  // The egg has no pouring: its item on the table vanishes, and an animator plays in its stead.
  // The blender works the same way.
  Enable(pEgg, false);
  Animate(eggAni, "egg");
  StartRoutine(eggFinish(0));
}

void D1::dropBlend() {
  cook::Sound(Mix, true);
  Enable(pBlend, false);
  Animate(blendAni, "blend");
  spoon->Play();
  StartRoutine(blendFinish(0));
  StartRoutine(blendInter(0));
}

void D2::Describe(Schema<D2>& schema) {
  MealStep::Describe(schema);
  schema
      .Required(MEMBER(cam), MEMBER(roller), MEMBER(dough), MEMBER(hit), MEMBER(Tray), MEMBER(Dye), MEMBER(Donut),
                MEMBER(bBtn), MEMBER(next), MEMBER(next2))
      .AtLeast(1, MEMBER(Btns))
      .ParallelTo(MEMBER(Btns), MEMBER(dyeSp), MEMBER(donutSp))
      .AtLeast(2, MEMBER(Arrow))
      .Optional(MEMBER(ex), MEMBER(step))
      .Methods(MEMBER(dragDough), MEMBER(beginDrag), MEMBER(dragBtn), MEMBER(dropBtn), MEMBER(nextStep),
               MEMBER(clearDonut));
}

void D2::OnFirstFrame() {
  Visible(Arrow[0], true);
  // Noted before the first drag, so that the roller can be put back once the dough is done.
  rPos = roller->Position();
}

void D2::dragDough() {
  Carry(roller, Arrow[0]);
  if (checkHit(roller, hit) != 1) return;
  // Each drag event over `hit` adds 0.005 to x and y, so a dough at scale 0.5 needs about 100 of
  // them. Just x is tested. The event after the one that passes 1 brings in the tray.
  if (dough->LocalScale().x <= 1) {
    dough->SetLocalScale(dough->LocalScale() + Vec3(kGrowthPerDrag, kGrowthPerDrag, 0));
  } else if (ex == 0) {
    // Set at once, because further drag events may follow, and the tray should come in a single
    // time.
    ex = 1;
    Enable(roller, false);
    roller->SetPosition(rPos);
    Animate(Tray, "in2");
  }
}

void D2::beginDrag(int no) {
  it = no;
  pos = Btns[no]->Position();
}

void D2::dropBtn() {
  Enable(next, true);
  Btns[it]->SetPosition(pos);
  showSprite(Dye, dyeSp[it]);
  reScale(Dye);
  changeSprite(Donut, donutSp[it]);
  // The raw sprite and the number must come from the same cutter: D3 restores the one and picks
  // the fried look by the other. Dropping another cutter replaces both.
  Get().making.donut = donutSp[it];
  Get().donutNo = it;
}

void D2::nextStep() {
  changeTray(next, bBtn);
  Animate(Tray, "out2");
  Visible(Arrow[1], true);
}

void D2::clearDonut() {
  // The first press puts the cut donut in the dough's place and leaves the cutter lying on it. The
  // second takes away the cutter and the arrow, and offers `next2` instead of the button.
  if (step == 0) {
    step = 1;
    swapArrow(dough, Donut);
    return;
  }
  Visible(Arrow[1], false);
  Visible(Dye, false);
  changeTray(bBtn, next2);
}

void D3::Describe(Schema<D3>& schema) {
  FryingStep::Describe(schema);
  schema.Required(MEMBER(Donut), MEMBER_AS("Donut2", cooked), MEMBER(Bubb2), MEMBER(Boil))
      .AtLeast(2, MEMBER(Bubb))
      .AtLeast(3, MEMBER(donutSp));
}

void D3::OnFirstFrame() {
  restoreSprite(Donut, Get().making.donut);
  changeSprite(cooked, donutSp[Get().donutNo]);
  Visible(Arrow[0], true);
}

void D3::SetHeat(bool on) {
  // FryingStep calls this with true in OnStove and with false in offStove. The two fixed indices
  // are why Describe asks for at least two entries in `Bubb`.
  for (const ParticlesRef& bubbles : {Bubb[0], Bubb[1], Bubb2}) bubbles->SetEmission(on);
  cook::Sound(Boil, on);
}

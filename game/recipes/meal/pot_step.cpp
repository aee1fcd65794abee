/*
 * Runs the pot as a chain of drags and drops. Lighting the stove lays the first table, and the
 * drops put an ingredient in, show an arrow and enable an item or lay a table. No drop checks the
 * order: it rests on what has been enabled so far. Subclasses fill the gaps through the virtual
 * tables and waterFinish.
 */
#include "game/recipes/meal/pot_step.h"

using namespace cook;

namespace {

constexpr float kShakeSeconds = 0.4F, kStirSeconds = 3, kUnstirredSeconds = 2.5F;

}  // namespace

void PotStep::Describe(Schema<PotStep>& schema) {
  MealStep::Describe(schema);
  schema.Required(MEMBER(cam), MEMBER(Pan), MEMBER(Stove), MEMBER(onOff), MEMBER(panSmoke), MEMBER(next))
      .Required(MEMBER(tWater), MEMBER(tChick), MEMBER(tOnion), MEMBER(tCarrot), MEMBER(tGarlic), MEMBER(tSauce),
                MEMBER(tSalt), MEMBER(tPepper), MEMBER(tSpoon))
      .Required(MEMBER(Water), MEMBER(Chick), MEMBER(Onion), MEMBER(Carrot), MEMBER(Garlic), MEMBER(Sauce),
                MEMBER(Salt), MEMBER(Pepper), MEMBER(Soup))
      .Required(MEMBER(dummy), MEMBER(waterAni), MEMBER(waterPart), MEMBER(saltAni), MEMBER(pepperAni),
                MEMBER(spoonAni), MEMBER(spoonPart), MEMBER(Mix))
      .AtLeast(2, MEMBER(onSp))
      .AtLeast(3, MEMBER(dummySp))
      .AtLeast(kArrows, MEMBER(Arrow))
      .Optional(MEMBER(stoveStat))
      .Methods(MEMBER(onOffStove), MEMBER(dragWater), MEMBER(dragChick), MEMBER(dragOnion), MEMBER(dragCarrot),
               MEMBER(dragGarlic), MEMBER(dragSauce), MEMBER(dragSalt), MEMBER(dragPepper), MEMBER(dragSpoon))
      .Methods(MEMBER(dropWater), MEMBER(dropOnion), MEMBER(dropCarrot), MEMBER(dropGarlic), MEMBER(dropSauce),
               MEMBER(dropSalt), MEMBER(dropPepper), MEMBER(dropSpoon));
}

void PotStep::OnFirstFrame() {
  Visible(Arrow[kStove], true);
  Enable(Stove, true);
  reScale(Pan);
  // Read once, before any drag moves the dummy; AddVegetable sends it back here.
  dPos = dummy->Position();
}

void PotStep::onOffStove() {
  stoveStat = !stoveStat;
  changeSprite(onOff, onSp[stoveStat ? 1 : 0]);
  // Switching off only stops the smoke; what follows belongs to lighting.
  if (!stoveStat) return panSmoke->SetEmission(false);
  panSmoke->Play();
  Drag(Stove, false);
  swapArrow(Arrow[kStove], Arrow[kWater]);
  setTable1();
}

void PotStep::setTable2() {
  Visible(Arrow[kOnion], true);
  LayTable({tOnion, tCarrot, tGarlic});
}

// `arrow` must have a successor: the pepper passes 13 and shows 14, the last that the required
// kArrows, 15, covers.
void PotStep::Add(const ObjectRef& item, const ObjectRef& added, int arrow) const {
  PutIn(item, added);
  Visible(Arrow[arrow + 1], true);
}

void PotStep::CarryVegetable(int arrow) {
  // Arrow indices start at kOnion, 3, for the vegetables, so the carrot's 4 picks sprite 1.
  fitSprite(dummy, dummySp[arrow - kOnion]);
  Carry(dummy, Arrow[arrow]);
}

void PotStep::AddVegetable(const ObjectRef& item, const ObjectRef& added, int arrow) {
  Visible(Arrow[arrow + 1], true);
  // It was the dummy that followed the pointer, not the vegetable itself, so it returns to its
  // place for the next one.
  dummy->SetPosition(dPos);
  reScale2(item);
  Visible(added, true);
}

void PotStep::PlayBriefly(const AnimatorRef& animator, std::string_view state, float seconds) {
  StartRoutine(hideObj(animator->Owner(), seconds));
  Animate(animator, state);
}

void PotStep::dropWater() {
  Pour(tWater, Water, waterAni, waterPart);
  // Gets the same five seconds as the pouring, so a subclass can wait until that is over.
  StartRoutine(waterFinish(kPourSeconds));
}

void PotStep::dropOnion() {
  AddVegetable(tOnion, Onion, kOnion);
  Enable(tCarrot, true);
}

void PotStep::dropCarrot() {
  AddVegetable(tCarrot, Carrot, kCarrot);
  Enable(tGarlic, true);
}

void PotStep::dropGarlic() {
  AddVegetable(tGarlic, Garlic, kGarlic);
  setTable3();
}

void PotStep::dropSauce() {
  Add(tSauce, Sauce, kSauce);
  setTable4();
}

void PotStep::dropSalt() {
  Add(tSalt, Salt, kSalt);
  Enable(tPepper, true);
  PlayBriefly(saltAni, "pour1", kShakeSeconds);
}

void PotStep::dropPepper() {
  Add(tPepper, Pepper, kPepper);
  PlayBriefly(pepperAni, "pour2", kShakeSeconds);
  setTable5();
}

void PotStep::dropSpoon() {
  Enable(tSpoon, false);
  timeHide(Soup, kUnstirredSeconds);
  spoonPart->Play();
  PlayBriefly(spoonAni, "wake", kStirSeconds);
  cook::Sound(Mix, true);
  StartRoutine(spoonMix(0));
  CallLater(kStirSeconds, [this] { Enable(next, true); });
}

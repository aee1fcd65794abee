/*
 * Takes an empty glass to a machine, fills it and then decorates it from four pages of items,
 * writing the choices into the shared meal state. step separates the two halves: nextStep first
 * passes from filling to decorating, and when called again loads the burger meal. lstSelect links
 * them, because the machine that holds the glass is the one that may run, and it decides which
 * glass sprite is carried over.
 */
#include "game/recipes/meal/cold_drink.h"

using namespace cook;

void C1::Describe(Schema<C1>& schema) {
  MealStep::Describe(schema);
  schema
      .Required(MEMBER(cam), MEMBER(next), MEMBER(next2), MEMBER(machine), MEMBER(eGlass), MEMBER(Water),
                MEMBER(fGlass), MEMBER(mGlass), MEMBER(Pipe), MEMBER(Umberla), MEMBER(Fruit), MEMBER(Fruit2),
                MEMBER(Tray), MEMBER(Tray2))
      .AtLeast(kMachines, MEMBER(Hit), MEMBER(glass), MEMBER(glassSp), MEMBER(aniTxt))
      .AtLeast(kPerPage, MEMBER(Btns))
      .AtLeast(kPages * kPerPage, MEMBER(btnSp), MEMBER(itemSp))
      .Optional(MEMBER(step), MEMBER(lstSelect), MEMBER(sideTray), MEMBER(sh))
      .Methods(MEMBER(dragGlass), MEMBER(dropGlass), MEMBER(onMachine), MEMBER(nextStep), MEMBER(setBtns),
               MEMBER(beginDrag), MEMBER(dragItem), MEMBER(dropItem))
      .LoadsScene("B5");
}

void C1::OnFirstFrame() {
  ePos = eGlass->Position();
  Animate(Tray, "New State");
}

void C1::dragGlass() {
  // kNoMachine is 6, outside the indexes 0 to 3, so it has to be ruled out before glass is
  // indexed. Picking the glass up again hides the one left at the last machine.
  if (lstSelect != kNoMachine) Visible(glass[lstSelect]->Owner(), false);
  Follow(eGlass);
}

void C1::dropGlass() {
  for (int i = 0; i < kMachines; ++i) {
    if (!checkHit(Hit[i], eGlass)) continue;
    // The glass seen under the machine is a separate object, glass[i], so eGlass goes back to its
    // start while Animate makes the other visible. The first zone that is hit wins.
    eGlass->SetPosition(ePos);
    Animate(glass[i], "New State");
    Enable(eGlass, true);
    lstSelect = i;
    return;
  }
}

void C1::onMachine(int no) {
  if (no != lstSelect) return;
  Enable(eGlass, true);
  cook::Sound(Water, true);
  Animate(glass[no], aniTxt[no]);
  StartRoutine(enableNext(0));
}

void C1::nextStep() {
  State& meal = Get();
  if (step != 0) {
    // Tells the burger meal to show the drink and, once the fries are there too, to open the toy.
    meal.cool = 1;
    Scenes::Load("B5");
    return;
  }
  // Without a glass under a machine the press does nothing. This also protects the lookup below,
  // as glassSp is only required to have four entries.
  if (lstSelect == kNoMachine) return;

  step = 1;
  meal.glass = glassSp[lstSelect];
  // This glass is bare, whatever an earlier one wore.
  meal.pipeStat = meal.umberStat = meal.fruitStat = meal.fruit2Stat = 0;
  changeSprite(mGlass, meal.glass);
  Visible(fGlass, true);
  for (const ObjectRef& over : {eGlass, next, machine}) Enable(over, false);
  Animate(Tray, "in");
  Enable(next2, true);
}

void C1::setBtns(int bno) {
  SlideInOnce(Tray2, "in2", sideTray);
  sh = bno;
  for (int i = 0; i < kPerPage; ++i) {
    // Items are numbered across the pages: button 3 on page 2 shows item 2 * 4 + 3 = 11 and takes
    // "11" as its name.
    const int item = bno * kPerPage + i;
    fitSprite(Btns[i], btnSp[item]);
    Btns[i]->name = std::to_string(item);
  }
}

// Must run before dragItem moves the button, because dropItem puts it back at this position.
void C1::beginDrag(int no) { pos = Btns[no]->Position(); }

void C1::dragItem(int no) {
  ex = no;
  Follow(Btns[no]);
}

void C1::dropItem() {
  Btns[ex]->SetPosition(pos);
  // Each page has its own flag, slot and layer, so a second item from the same page replaces the
  // first, while items from other pages stay.
  const auto decorate = [&](int& flag, SpriteRef& slot, const ObjectRef& layer) {
    slot = itemSp[ex + sh * kPerPage];
    flag = 1;
    showSprite(layer, slot);
  };
  State& meal = Get();
  if (sh == 0) decorate(meal.pipeStat, meal.pipe, Pipe);
  if (sh == 1) decorate(meal.umberStat, meal.umber, Umberla);
  if (sh == 2) decorate(meal.fruitStat, meal.fruit, Fruit);
  if (sh == 3) decorate(meal.fruit2Stat, meal.fruit2, Fruit2);
}

/*
 * Holds two parts that don't call each other. StoveControl toggles the stove with its sound and
 * effect, while MeatClick raises one item's level per tap, recomputes the mean into `scaleVal` and
 * invokes `NextStep` when that reaches 1.
 */
#include "game/recipes/frying/fry_manager.h"

#include <algorithm>

using namespace ExtensionMethods;

namespace {

constexpr float kLevelPerTap = 0.05F;

}  // namespace

void FryManager::Describe(Schema<FryManager>& schema) {
  schema
      .Required(MEMBER(clickSnd), MEMBER(finishSnd), MEMBER(stoveSnd), MEMBER(btn), MEMBER(arrow), MEMBER(fryP),
                MEMBER(dragTool1), MEMBER(loadbar), MEMBER(bar), MEMBER(doneBtn), MEMBER(nextBtn), MEMBER(moreBtn))
      .AtLeast(1, MEMBER(fryObjs))
      .ParallelTo(MEMBER(fryObjs), MEMBER(fryDummyObjs), MEMBER(arrows))
      .Optional(MEMBER(btnsprs), MEMBER(rollObjs), MEMBER(NextStep), MEMBER(isStoveOn))
      .Methods(MEMBER(StoveControl), MEMBER(EnableMeatClick), MEMBER(MeatClick), MEMBER(EnableRool),
               MEMBER(EnableDragTool1), MEMBER(ShowDoneBtn), MEMBER(LevelFinished1), MEMBER(DishCooked),
               MEMBER(EnableStove))
      .Check([](const FryManager& self) -> std::string {
        // With a single sprite StoveControl would read past the list, since it takes index 1 when
        // the stove is on.
        return self.btnsprs.Count() == 1 ? "'btnsprs' needs both sprites, or none" : "";
      });
}

void FryManager::OnFirstFrame() {
  FindHouseAd();
  // The schema keeps `arrows` parallel to `fryObjs`, so `alphas[n]` is the level of item n.
  alphas.assign(arrows.size(), 0);
}

void FryManager::StoveControl() {
  isStoveOn = !isStoveOn;
  if (isStoveOn) {
    EnableAnimation(fryDummyObjs, true);
    Active(fryObjs, true);
    fryP->SetActive(true);
    stoveSnd->Play();
    CallLater("EnableStove", 3);
  } else {
    fryP->SetActive(false);
    stoveSnd->Stop();
    EnableDragTool1();
  }
  if (!btnsprs.empty()) SetSprite(btn, btnsprs[isStoveOn ? 1 : 0], 100, true);
  arrow->SetActive(false);
  EnableDrag(btn, false);
  clickSnd->Play();
}

void FryManager::EnableStove() { SetPositionAndVisible(arrow, btn, true); }

void FryManager::EnableMeatClick() {
  EnableDrag(fryObjs, true);
  Active(arrows, true);
}

void FryManager::MeatClick(int n) {
  // Once the bar is full, later taps are ignored and `NextStep` can't be invoked twice.
  if (scaleVal >= 1) return;
  arrows[n]->SetActive(false);
  // The cap keeps extra taps on one item from making up for another: with two items at 1 and 0.5,
  // the mean is 0.75 however often the first is tapped.
  alphas[n] = std::min(alphas[n] + kLevelPerTap, 1.F);
  setAlpha(fryObjs[n], alphas[n]);
  // At level 0.25 the raw cover has scale 0.75.
  SetScale(fryDummyObjs[n], 1 - alphas[n]);

  scaleVal = getAlpha(fryObjs) / static_cast<float>(fryObjs.Count());
  SetScale(bar, scaleVal, 1, 1);
  loadbar->SetActive(scaleVal < 1);
  if (scaleVal < 1) return;
  EnableDrag(fryObjs, false);
  NextStep.Invoke();
}

void FryManager::EnableRool() { EnableDrag(rollObjs, true); }

void FryManager::EnableDragTool1() { dragTool1->SetActive(true); }

void FryManager::ShowDoneBtn() {
  doneBtn->SetActive(true);
  finishSnd->Play();
}

void FryManager::LevelFinished1() {
  finishSnd->Play();
  ShowEndButtons();
}

void FryManager::DishCooked() { Log::Info("Dish Cooked"); }

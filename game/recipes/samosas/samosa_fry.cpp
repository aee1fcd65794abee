/*
 * Leads through frying as a chain in which each step offers the next. Switching on offers the oil,
 * the pour offers the bowl after three seconds, the fourth samosa starts eight seconds of frying,
 * and their end offers the switch again. `isOn` tells the two presses apart, `curID` tells the oil
 * drag from a samosa drag, and `samosaCount` is the index of the next samosa in both bowl and pan.
 */
#include "game/recipes/samosas/samosa_fry.h"

#include "engine/storage/prefs.h"
#include "game/menu/badges.h"

using namespace ExtensionMethods;

namespace {

constexpr int kOil = 0, kSamosa = 1;
constexpr int kSamosas = 4;
constexpr int kMenuBoard = 0;
constexpr float kFrySeconds = 8;

}  // namespace

void SamosaFry::Describe(Schema<SamosaFry>& schema) {
  schema
      .Required(MEMBER(boilSnd), MEMBER(dropSnd), MEMBER(stove), MEMBER(onBtn), MEMBER(arrow), MEMBER(HandArrow),
                MEMBER(oilJar), MEMBER(oilAnim), MEMBER(oil), MEMBER(samosaBowl), MEMBER(RunObj), MEMBER(fryP),
                MEMBER(loader), MEMBER(bar), MEMBER(tableItem), MEMBER(Tray))
      .AtLeast(kSamosas, MEMBER(samosaOnBowl), MEMBER(samosaOnPan), MEMBER(samosaOnPanFry))
      .AtLeast(2, MEMBER(onBtnSpr))
      .Optional(MEMBER(AD), MEMBER(nextBtn), MEMBER(moreBtn), MEMBER(isOn))
      .Methods(MEMBER(onOffControl), MEMBER(beginDragSamosa), MEMBER(onDragSamosa), MEMBER(EndDragSamosa),
               MEMBER(stopOilAnim), MEMBER(stopCook), MEMBER(LevelEnd));
}

void SamosaFry::OnFirstFrame() {
  SetScale(samosaBowl, 0);
  SetScale(oilJar, 0);
  OfferSwitch();
}

void SamosaFry::OfferSwitch() {
  arrow->SetActive(true);
  EnableDrag(onBtn, true);
}

void SamosaFry::onOffControl() {
  // Deaf until the next OfferSwitch, so that it can't be pressed again while the food cooks.
  EnableDrag(onBtn, false);
  arrow->SetActive(false);
  isOn = !isOn;
  SetSprite(onBtn, onBtnSpr[isOn ? 1 : 0], 100, true);
  if (isOn) {
    popUp(oilJar, 0, 1, 1);
    arrowhandAnim(HandArrow, oilJar, samosaOnPan[0], 1);
    return;
  }
  tableItem->SetActive(false);
  Tray->SetActive(true);
  LevelEnd();
  // Only switching off gets here, so a fry left halfway is not recorded.
  engine::Prefs::SetInt(MyMenuControl::PlayedKey(kMenuBoard), 1);
}

void SamosaFry::beginDragSamosa(const ObjectRef& obj) {
  curID = IdAfterDash(obj);
  // The empty bowl can still be touched while it shrinks away.
  if (curID == kSamosa && samosaCount == kSamosas) curID.reset();
  if (!curID) return;
  HideHand(HandArrow);
  // Take notes the run object's resting place, so it has to come before StandIn moves that object
  // to the pointer.
  held.Take(curID == kSamosa ? RunObj : obj);
  if (curID != kSamosa) return;
  StandIn(RunObj, samosaOnBowl[samosaCount]);
  samosaOnBowl[samosaCount]->SetActive(false);
}

void SamosaFry::onDragSamosa() {
  if (curID) held.Follow();
}

void SamosaFry::EndDragSamosa() {
  if (!curID) return;
  if (curID == kOil) DropOil();
  if (curID == kSamosa) DropSamosa();
  // The drops above measure where the item was released, so it goes home only after them.
  held.PutBack();
  curID.reset();
}

void SamosaFry::DropOil() {
  if (!held.IsWithin(2, stove)) return;
  dropSnd->Play();
  held->SetActive(false);
  oilAnim->SetActive(true);
  CallLater("stopOilAnim", 3);
  oil->SetActive(true);
}

void SamosaFry::stopOilAnim() {
  oilAnim->SetActive(false);
  popUp(samosaBowl, 0, 1, 1);
  arrowhandAnim(HandArrow, samosaBowl, samosaOnPan[0], 1);
}

void SamosaFry::DropSamosa() {
  RunObj->SetActive(false);
  // A miss shows the same samosa in the bowl again and leaves the count as it was.
  if (!held.IsWithin(4, stove)) return samosaOnBowl[samosaCount]->SetActive(true);
  dropSnd->Play();
  samosaOnPan[samosaCount]->SetActive(true);
  if (++samosaCount < kSamosas) return;
  popUp(samosaBowl, 1, 0, 1);
  StartFrying();
}

void SamosaFry::StartFrying() {
  boilSnd->Play();
  Active({loader, fryP}, true);
  scaleTo(bar, 1, 1, 1, kFrySeconds, Owner(), "stopCook");
  // Takes as long as the bar, so the fried looks are complete when stopCook hides the raw ones.
  for (int i = 0; i < kSamosas; ++i) FadeTo(samosaOnPanFry[i], 0, 1, kFrySeconds);
}

void SamosaFry::stopCook() {
  for (int i = 0; i < kSamosas; ++i) samosaOnPan[i]->SetActive(false);
  boilSnd->Stop();
  Active({loader, fryP}, false);
  OfferSwitch();
}

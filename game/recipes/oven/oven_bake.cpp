/*
 * Runs an oven from the first opening of the lid to the baked plate's return. The lid, the plates
 * and the button take turns: a handler disables its own control and enables the one that follows.
 * `lidStep` separates the opening before the bake from the one after it.
 */
#include "game/recipes/oven/oven_bake.h"

using namespace ExtensionMethods;

namespace {

constexpr int kGoingIn = 0, kComingOut = 1;
constexpr float kDropRadius = 3;
constexpr float kBakeTime = 6, kPopTime = 0.75F, kHintTime = 1.5F, kGlideTime = 2;

}  // namespace

void OvenBake::Describe(Schema<OvenBake>& schema) {
  schema
      .Required(MEMBER(Machine), MEMBER(Lid), MEMBER(machineBtn), MEMBER(greenLight), MEMBER(arrow1), MEMBER(arrow2),
                MEMBER(arrow3), MEMBER(hand), MEMBER(loader), MEMBER(bar), MEMBER(PlateOutside), MEMBER(PlateInside),
                MEMBER(plateFinalPos), MEMBER(parentOuter), MEMBER(fresh), MEMBER(cooked))
      .AtLeast(2, MEMBER(lidSpr))
      .Optional(MEMBER(nextBtn), MEMBER(moreBtn))
      .Methods(MEMBER(OpenCloseControl), MEMBER(onOffControl), MEMBER(beginDragCookie), MEMBER(onDraCookie),
               MEMBER(EndDragCookie), MEMBER(FillUpdate), MEMBER(CookingEnded), MEMBER(MovePlate), MEMBER(LevelEnd));
}

void OvenBake::OnFirstFrame() {
  SetScale(PlateOutside, 0);
  EnableDrag(Lid, true);
  arrow1->SetActive(true);
}

// The first press opens the lid and pops up the outer plate, and the second closes it and offers
// the button. After the bake, `lidStep` is 1, so the next opening frees the inner plate instead.
void OvenBake::OpenCloseControl() {
  Active({arrow1, arrow2}, false);
  EnableDrag(Lid, false);
  isLidOpen = !isLidOpen;
  SetSprite(Lid, lidSpr[isLidOpen ? 1 : 0], 100, true);
  if (!isLidOpen) {
    EnableDrag(machineBtn, true);
    arrow3->SetActive(true);
  } else if (lidStep == 0) {
    popUp(PlateOutside, 0, 0.7F, kPopTime);
    arrowhandAnim(hand, PlateOutside, PlateInside, kHintTime);
  } else {
    EnableDrag(PlateInside, true);
    arrowhandAnim(hand, PlateInside, PlateOutside, kHintTime);
  }
}

void OvenBake::beginDragCookie(const ObjectRef& obj) {
  curID = IdAfterDash(obj);
  // An object without an id is not taken, and the other two drag handlers then ignore it as well.
  if (!curID) return;
  HideHand(hand);
  held.TakeOnTop(obj);
  obj->SetParent(parentOuter);
}

void OvenBake::onDraCookie() {
  if (curID) held.Follow();
}

void OvenBake::EndDragCookie() {
  if (!curID) return;
  if (curID == kComingOut && held.IsWithin(kDropRadius, PlateOutside)) {
    SetSprite(Lid, lidSpr[0], 100, true);
    popUp(Machine, 1, 0, kPopTime);
    EnableDrag(held.Item(), false);
    SetPosition(held.Item(), PlateOutside);
    // Leaves before PutBack, so the plate stays at the outer place until MovePlate glides it on.
    return CallLater("MovePlate", 0.3F);
  }
  if (curID == kGoingIn && held.IsWithin(kDropRadius, PlateInside)) {
    arrow2->SetActive(true);
    EnableDrag(Lid, true);
    // The outer plate is hidden and the inner one appears in its stead.
    held->SetActive(false);
    PlateInside->SetActive(true);
  }
  held.PutBack();
}

void OvenBake::onOffControl() {
  arrow3->SetActive(false);
  EnableDrag(machineBtn, false);
  isMachineOn = !isMachineOn;
  greenLight->SetActive(isMachineOn);
  if (isMachineOn) return Bake();
  arrow1->SetActive(true);
  EnableDrag(Lid, true);
  // Reached only when switching off, so the next opening of the lid brings the plate out.
  lidStep = 1;
}

void OvenBake::Bake() {
  FadeTo(cooked, 0, 1, kBakeTime);
  loader->SetActive(true);
  ValueUpdate(bar, 0, 1, kBakeTime, Owner(), "FillUpdate", "CookingEnded");
  // The bar's tween waits whenever the bar is hidden; the bake must end regardless.
  CallLater("CookingEnded", kBakeTime);
}

void OvenBake::FillUpdate(float value) { FillValue(bar, value); }

// Both the bar's tween and the timed call lead here, so it may run twice; it sets fixed values and
// toggles nothing.
void OvenBake::CookingEnded() {
  fresh->SetActive(false);
  EnableDrag(machineBtn, true);
  arrow3->SetActive(true);
  loader->SetActive(false);
}

void OvenBake::MovePlate() {
  moveTo(PlateInside, PlateInside, plateFinalPos, kGlideTime);
  // Only the scaling reports its end, so LevelEnd is not called for the glide too, which takes the
  // same two seconds.
  scaleTo(PlateInside, 1, 1, 1, kGlideTime, Owner(), "LevelEnd");
}

/*
 * Leads the child through the nachos by a chain of drags, presses and timed calls, each pointing
 * to or enabling a later one. Some handlers serve twice, so small pieces of state tell them where
 * they are: whether the topping is on, how often the lid was pressed and whether the oven was
 * switched on.
 */
#include "game/recipes/nachos/nachos_prepare.h"

using namespace ExtensionMethods;

namespace {

constexpr int kRaw = 0, kBaked = 1;
constexpr float kPourSeconds = 3;

}  // namespace

void NachosPrepare::Describe(Schema<NachosPrepare>& schema) {
  schema.Required(MEMBER(floursnd), MEMBER(OvenStart), MEMBER(OvenEnd), MEMBER(Hand), MEMBER(Arrow), MEMBER(DoneBtn))
      .Required(MEMBER(parentobj), MEMBER(bowl), MEMBER(AnimObj), MEMBER(FinalObj), MEMBER(Plate), MEMBER(platepos))
      .Required(MEMBER(Oven), MEMBER(lid), MEMBER(ovenbtn), MEMBER(loader), MEMBER(Bar))
      .Required(MEMBER(FinalDish), MEMBER(Centerpos))
      .Optional(MEMBER(popPlate), MEMBER(onComplete))
      .AtLeast(3, MEMBER(LidSprs))
      .AtLeast(2, MEMBER(ovenplate))
      .Methods(MEMBER(BeginDrag), MEMBER(onDrag), MEMBER(EndDrag), MEMBER(FinalEndDrag))
      .Methods(MEMBER(PlateMove), MEMBER(lidOpen), MEMBER(ovenbtnEnable))
      .Methods(MEMBER(DisableAnim), MEMBER(OnNextDrag), MEMBER(ArrowShow), MEMBER(ArrowShow1), MEMBER(DoInvoke));
}

void NachosPrepare::OnFirstFrame() {
  EnableDrag({FinalDish, Plate}, false);
  for (const ObjectRef& each : popPlate) popUp(each, 0, 1, 1);
  arrowhandAnim(Hand, bowl, Plate, 1.5F);
}

void NachosPrepare::PointAt(const ObjectRef& button) const { SetPositionAndVisible(Arrow, button, true); }

void NachosPrepare::BeginDrag(const ObjectRef& obj) {
  HideHand(Hand);
  held.Take(obj);
  obj->SetParent(parentobj);
}

void NachosPrepare::EndDrag() {
  // The plate is measured against itself, so it goes into the oven wherever it is let go.
  if (held.IsWithin(2, Plate)) {
    held->SetActive(false);
    // The topping is released first: it sets the flag and pours for three seconds. The next
    // release is the plate's, which shows the raw dish in the oven and points at the lid.
    if (isovenCook) {
      ovenplate[kRaw]->SetActive(true);
      PointAt(lid);
    } else {
      isovenCook = true;
      AnimObj->SetActive(true);
      floursnd->Play();
      FadeTo(FinalObj, 0, 1, kPourSeconds);
      CallLater("DisableAnim", kPourSeconds);
    }
  }
  // Runs after a counted drop too, when the item is already hidden; after a miss it returns the
  // item.
  held.PutBack();
}

void NachosPrepare::DisableAnim() {
  floursnd->Stop();
  AnimObj->SetActive(false);
  DoneBtn->SetActive(true);
}

void NachosPrepare::PlateMove() { moveTo(Plate, Plate, platepos, 1, Owner(), "OnNextDrag"); }

void NachosPrepare::OnNextDrag() {
  Oven->SetActive(true);
  PointAt(lid);
}

void NachosPrepare::lidOpen(const ObjectRef& obj) {
  Arrow->SetActive(false);
  EnableDrag(obj, false);
  SetSprite(obj, LidSprs[count], 100, true);
  // The switch sees the count before this press: 0 frees the plate, 1 leads to the oven button,
  // and 2 frees the baked dish.
  switch (count++) {
    case 0:
      arrowhandAnim(Hand, Plate, Oven, 1);
      EnableDrag(Plate, true);
      break;
    case 1: CallLater("ArrowShow", 1.5F); break;
    default: EnableDrag(ovenplate[kBaked], true);
  }
}

void NachosPrepare::ArrowShow() {
  // The loader tells the two uses apart: it is active only after baking, not after the lid has
  // just been closed.
  if (loader->IsActive()) {
    OvenStart->Stop();
    OvenEnd->Play();
  }
  loader->SetActive(false);
  PointAt(ovenbtn);
}

void NachosPrepare::ovenbtnEnable() {
  Arrow->SetActive(false);
  EnableDrag(ovenbtn, false);
  if (IsOn) {
    OvenEnd->Stop();
    return CallLater("ArrowShow1", 1);
  }
  IsOn = true;
  loader->SetActive(true);
  scaleTo(Bar, 1, 1, 1, 5.5F);
  OvenStart->Play();
  FadeTo(ovenplate[kRaw], 1, 0, 5);
  FadeTo(ovenplate[kBaked], 0, 1, 5);
  // Comes after the five-second cross-fade and the bar's 5.5 seconds, so both have had their time.
  CallLater("ArrowShow", 6);
}

void NachosPrepare::FinalEndDrag() {
  if (held.IsWithin(3, platepos)) {
    held->SetActive(false);
    popUp(Oven, 1, 0, 1);
    FinalDish->SetActive(true);
    scaleTo(FinalDish, 1, 1, 1, 1);
    moveTo(FinalDish, FinalDish, Centerpos, 1, Owner(), "DoInvoke");
  }
  held.PutBack();
}
